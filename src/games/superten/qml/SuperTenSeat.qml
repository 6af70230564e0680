pragma ComponentBehavior: Bound
import QtQuick
import Nimbra.Framework
import Nimbra.Room

// The look of a SuperTen seat: three cards over its picture, their points, and the rank of a winning hand.
BettingSeat {
    id: seat

    // Above the cards, which lie over the picture, with a gap.
    statusAboveBottom: 0
    pictureHidden: card1.covers || card2.covers || card3.covers
    // Beside the picture, or beside the cards that lie over it, fading or not.
    statusInset: card1.onThePicture || card2.onThePicture || card3.onThePicture ? card2.offset + card2.width / 2 + 4 : 44

    SakongCard { id: card1; objectName: "holdingCard1"; offset: -25 }
    SakongCard { id: card3; objectName: "holdingCard3"; offset: 0 }
    SakongCard { id: card2; objectName: "holdingCard2"; offset: 25 }
    SakongPoints { cardEdge: card2.offset + card2.width / 2 }
    // The name of the winning hand stands on the winner's ribbon, in place of its word, at every seat alike: over
    // the seat's cards, where nothing else of the seat or its neighbours lies.
    Badge {
        id: rank

        objectName: "winnerBadge"
        anchors.horizontalCenter: parent.horizontalCenter
        y: seat.ribbon.y + (seat.ribbon.height - height) / 2
        z: 5
        opacity: 0
        kind: Badge.Special
        maximumWidth: seat.ribbon.width
    }
    Binding {
        target: seat.ribbon
        property: "text"
        value: ""
        when: rank.opacity > 0
    }
}
