import QtQuick
import Nimbra.Engine

// The look of a RoomCellView, and without its join button of a ViewRoomCellView.
RoomLineItem {
    id: row

    property bool canJoin: true

    IconButton {
        objectName: "Button_JoinTable"
        x: 858
        y: 3
        visible: row.canJoin
        highlighted: true
        iconName: "play"
    }
    IconButton { objectName: "Button_ViewTable"; x: 926; y: 3; iconName: "eye" }
}
