pragma ComponentBehavior: Bound
import QtQuick
import Nimbra.Framework
import Nimbra.Room

// The look of a SuperTen seat: three cards over its picture, their points, and the rank of a winning hand.
BettingSeat {
    id: seat

    pictureHidden: card1.onThePicture || card2.onThePicture || card3.onThePicture

    SakongCard { id: card1; objectName: "holdingCard1"; offset: -25 }
    SakongCard { id: card3; objectName: "holdingCard3"; offset: 0 }
    SakongCard { id: card2; objectName: "holdingCard2"; offset: 25 }
    SakongPoints {}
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
