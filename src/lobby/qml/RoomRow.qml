import QtQuick
import Nimbra.Engine

// The look of a RoomCellView2.
RoomLineItem {
    id: row
    objectName: "roomRow"
    // The fast mark follows the name, so that every room's name starts at one place down the list.
    nameTrail: fast.visible ? fast.width + 8 : 0

    Picture {
        id: fast
        objectName: "FastRoomUI"
        x: row.nameEnd + 8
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
