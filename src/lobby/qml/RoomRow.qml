import QtQuick
import Nimbra.Engine

// The look of a RoomCellView2.
RoomLineItem {
    objectName: "roomRow"
    nameIndent: fast.visible ? 32 : 0

    Picture {
        id: fast
        objectName: "FastRoomUI"
        x: 14
        y: 18
        width: 28
        height: 28
        name: "icons/bolt"
        tint: Theme.gold
    }
    ActionButton {
        objectName: "Button_ViewTable"
        x: 852
        y: 5
        width: 132
        height: 55
        kind: ActionButton.Positive
        text: qsTr("^play")
    }
    ActionButton {
        objectName: "Button_FullTable"
        x: 852
        y: 5
        width: 132
        height: 55
        kind: ActionButton.Quiet
        iconName: "eye"
        text: qsTr("^full")
    }
}
