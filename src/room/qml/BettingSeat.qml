pragma ComponentBehavior: Bound

import QtQuick
import Nimbra.Engine
import Nimbra.Framework

// The look of a BettingSeatView: a seat with a turn ring, and a badge for its last action.
RoomSeat {
    id: seat

    // Centred in the slot above the picture, or kept to its end at the picture's ring where it grows away from a
    // bet; beside the picture, at the slot's end next to the picture, so that it stands nearer its own seat than the
    // next.
    component Status: Badge {
        visible: false
        maximumWidth: 148
        border.width: seat.plainActionsAlike || kind !== Badge.Shade ? 1.5 : 0
        border.color: seat.plainActionsAlike ? Qt.lighter(Theme.outline, 1.3) : Qt.lighter(color, 1.3)
        x: slot.x + (seat.statusGrows === 0 ? (slot.width - width) / 2 : seat.statusGrows > 0 ? 0 : slot.width - width)
        anchors.verticalCenter: slot.verticalCenter
    }

    // A game may give the plain actions, check, call and raise, the one look of a pass, and frame every status alike,
    // so that they read as one family and a fold and an all-in stand out by their underlays' colour alone.
    property bool plainActionsAlike: false
    // Where a game's cards lie over the picture, the turn ring runs round their box instead, in the seat's units, as a
    // rounded rectangle just outside it: empty for the picture's round ring.
    property rect turnRingFrame: Qt.rect(0, 0, 0, 0)
    readonly property bool turnRingFramed: turnRingFrame.width > 0 && turnRingFrame.height > 0
    // From the box to the frame's inner edge, and to its outer edge.
    readonly property real turnRingOutside: 2
    readonly property real turnRingReach: turnRingOutside + turnRing.thickness

    // A game whose message may stand over the seat's own picture draws the turn ring over the message and the emoji
    // too while either shows, so that a seat that acts while it speaks shows its turn and its time running out.
    property bool turnRingOverChat: false

    halo: TurnRing {
        id: turnRing

        objectName: "turnRing"
        // The halo's slot is the picture's, centred at the seat's top.
        x: seat.turnRingFramed ? seat.turnRingFrame.x - (seat.width - seat.pictureSize) / 2 - seat.turnRingReach : 0
        y: seat.turnRingFramed ? seat.turnRingFrame.y - seat.turnRingReach : 0
        width: seat.turnRingFramed ? seat.turnRingFrame.width + 2 * seat.turnRingReach : parent.width
        height: seat.turnRingFramed ? seat.turnRingFrame.height + 2 * seat.turnRingReach : width
        cornerRadius: seat.turnRingFramed ? Theme.radius : -1
    }
    // The same ring, in the halo's slot, over the message.
    Item {
        x: (seat.width - seat.pictureSize) / 2
        z: 9
        width: seat.pictureSize
        height: seat.pictureSize
        visible: seat.turnRingOverChat && (seat.chatShown || seat.emojiShown)

        Ring {
            objectName: "turnRingOverChat"
            x: turnRing.x
            y: turnRing.y
            width: turnRing.width
            height: turnRing.height
            visible: turnRing.visible
            opacity: turnRing.opacity
            fill: turnRing.fill
            color: turnRing.color
            thickness: turnRing.thickness
            cornerRadius: turnRing.cornerRadius
        }
    }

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
        Status {
            objectName: "Status_Call"
            kind: seat.plainActionsAlike ? Badge.Shade : Badge.Positive
            text: qsTr("^call")
        }
        Status {
            objectName: "Status_Raise"
            kind: seat.plainActionsAlike ? Badge.Shade : Badge.Gold
            text: qsTr("^raise")
        }
        Status { objectName: "Status_Folded"; kind: Badge.Neutral; text: qsTr("^fold") }
        Status { objectName: "Status_AllIn"; kind: Badge.Danger; text: qsTr("^all_in") }
    }
}
