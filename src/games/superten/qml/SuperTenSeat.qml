pragma ComponentBehavior: Bound
import QtQuick
import Nimbra.Framework
import Nimbra.Room

// The look of a SuperTen seat: three cards over its picture, their points, and the rank of a winning hand.
BettingSeat {
    id: seat

    // Below the plate the rank of a seat in the bottom row would run into the bottom band (the lowest 88), under the actions and the
    // choices before the turn: there it stands above the winner's ribbon, over the seat's cards.
    readonly property bool rankAbove: parent !== null && y + height + 4 + rank.height > parent.height - 88

    pictureHidden: card1.onThePicture || card2.onThePicture || card3.onThePicture
    // Beside the picture, or beside the cards that lie over it.
    statusInset: pictureHidden ? card2.offset + card2.width / 2 + 4 : 44

    SakongCard { id: card1; objectName: "holdingCard1"; offset: -25 }
    SakongCard { id: card3; objectName: "holdingCard3"; offset: 0 }
    SakongCard { id: card2; objectName: "holdingCard2"; offset: 25 }
    SakongPoints { cardEdge: card2.offset + card2.width / 2 }
    Badge {
        id: rank

        objectName: "winnerBadge"
        anchors.horizontalCenter: parent.horizontalCenter
        y: seat.rankAbove ? seat.ribbon.y - 4 - height : seat.height + 4
        z: 5
        opacity: 0
        kind: Badge.Special
        maximumWidth: 220
    }
}
