import QtQuick
import Nimbra.Engine

// The look of a RoomSettingCellView.
RoomLineItem {
    nameObjectName: "Text_SettingName"
    implicitHeight: 65 + (rooms.visible ? rooms.height : 0)

    IconButton {
        objectName: "Button_PlayNow"
        x: 858
        y: 3
        hoverEnabled: true
        highlighted: true
        pictureName: "image"
    }
    IconButton { objectName: "Button_ShowTable"; x: 926; y: 3; hoverEnabled: true; pictureName: "image" }
    Column { id: rooms; objectName: "ViewRoomCellViewRoot"; y: 65; width: parent.width }
}
