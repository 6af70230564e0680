import QtQuick
import Nimbra.Framework

// The look of a BettingSeatView: a seat with a turn ring, and a badge for its last action.
RoomSeat {
    id: seat

    component Status: Badge {
        visible: false
        maximumWidth: 148
    }

    halo: TurnRing { objectName: "turnRing"; anchors.fill: parent }

    // Each in the status slot, on its pill when the seat is reserved, folded or all in. The winner's ribbon takes the
    // slot while it is shown.
    Item {
        anchors.fill: parent
        opacity: seat.wins ? 0 : 1

        Item {
            id: slot

            x: seat.statusSlot.x
            y: seat.statusSlot.y
            width: seat.statusSlot.width
            height: seat.statusSlot.height
        }
        Status { objectName: "Status_Check"; anchors.centerIn: slot; kind: Badge.Info; text: qsTr("^check") }
        Status { objectName: "Status_Call"; anchors.centerIn: slot; kind: Badge.Positive; text: qsTr("^call") }
        Status { objectName: "Status_Raise"; anchors.centerIn: slot; kind: Badge.Gold; text: qsTr("^raise") }
        Status { objectName: "Status_Folded"; anchors.centerIn: slot; kind: Badge.Neutral; text: qsTr("^fold") }
        Status { objectName: "Status_AllIn"; anchors.centerIn: slot; kind: Badge.Danger; text: qsTr("^all_in") }
    }
}
