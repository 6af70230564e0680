pragma ComponentBehavior: Bound
import QtQuick
import Nimbra.Engine
import Nimbra.Framework
import Nimbra.Room

// The look of a SuperTen seat: three cards about its centre, their points, and the rank of a winning hand.
BettingSeat {
    id: seat

    component HeldCard: Picture {
        required property real offset

        x: seat.width / 2 + offset - width / 2
        y: seat.height / 2 - height / 2
        z: 3
        width: 56
        height: 78
        visible: false
        name: "cards/card_back"
    }

    HeldCard { objectName: "holdingCard1"; offset: -25 }
    HeldCard { objectName: "holdingCard3"; offset: 0 }
    HeldCard { objectName: "holdingCard2"; offset: 25 }
    Caption {
        objectName: "valuePoint"
        x: seat.width - width / 2 - 6
        y: seat.height / 2 - 60
        z: 4
        width: 44
        height: 44
        opacity: 0
        color: Theme.room
        font { pixelSize: Theme.fontLarge; bold: true }

        Rectangle {
            anchors.fill: parent
            z: -1
            radius: width / 2
            color: Theme.goldLight
            border { width: 2; color: Theme.goldDark }
        }
    }
    Badge {
        objectName: "winnerBadge"
        anchors.horizontalCenter: parent.horizontalCenter
        y: seat.height + 4
        z: 5
        opacity: 0
        kind: Badge.Special
        maximumWidth: 220
    }
}
