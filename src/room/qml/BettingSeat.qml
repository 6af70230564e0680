pragma ComponentBehavior: Bound

import QtQuick
import Nimbra.Framework

// The look of a BettingSeatView: a seat with a turn ring, and a badge for its last action.
RoomSeat {
    id: seat

    // Centred in the slot above the picture; beside it, at the slot's end next to the picture, so that it stands
    // nearer its own seat than the next.
    component Status: Badge {
        visible: false
        maximumWidth: 148
        x: !seat.statusBeside ? slot.x + (slot.width - width) / 2 : seat.statusOnTheLeft ? slot.x + slot.width - width
                                                                                          : slot.x
        anchors.verticalCenter: slot.verticalCenter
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
        Status { objectName: "Status_Check"; kind: Badge.Shade; text: qsTr("^check") }
        Status { objectName: "Status_Call"; kind: Badge.Positive; text: qsTr("^call") }
        Status { objectName: "Status_Raise"; kind: Badge.Gold; text: qsTr("^raise") }
        Status { objectName: "Status_Folded"; kind: Badge.Neutral; text: qsTr("^fold") }
        Status { objectName: "Status_AllIn"; kind: Badge.Danger; text: qsTr("^all_in") }
    }
}
