import QtQuick
import Nimbra.Engine
import Nimbra.Framework
import Nimbra.TableController

// A Poker Dealer seat: its bet as chips and its two cards lie on the felt towards the middle.
FamilySeat {
    id: seat

    // The dealer's seat, from the middle of the canvas, where paid chips come from and lost ones go.
    property real dealerX: 0
    property real dealerY: 222
    readonly property real feltX: cy > 150 ? 0 : inward * 168
    readonly property real feltY: cy > 150 ? -128 : 0

    scale: 0.86
    // The dealer's slot lies below its plate, clear of the top bar.
    statusY: cy > 150 ? height + 4 : -40

    SeatChallenge {}

    Row {
        objectName: "CardParent"
        x: seat.width / 2 + seat.feltX - width / 2
        y: seat.height / 2 - seat.feltY - 42
        height: 84
        spacing: 4
    }
    // Beside the dealer's cards, which lie above the middle; below the others'.
    Badge {
        objectName: "handRankObject"
        x: seat.width / 2 + seat.feltX + (seat.cy > 150 ? 70 : -width / 2)
        y: seat.height / 2 - seat.feltY + (seat.cy > 150 ? -16 : 46)
        visible: false
        maximumWidth: 220
        kind: Badge.Gold
        captionName: "handRankText"
    }
    CoinStack {
        objectName: "coinStack"
        x: seat.width / 2 + (seat.cy > 150 ? 170 : seat.inward * 290) - width / 2
        y: seat.height / 2 - (seat.cy > 150 ? -20 : 10) - height / 2
    }
    Item {
        objectName: "dealerPosition"
        x: seat.width / 2 + seat.dealerX - seat.cx + 11
        y: seat.height / 2 - (seat.dealerY - seat.cy) - 7
    }

    Template {
        objectName: "cardTemplate"

        TableCard { width: 60; height: 84 }
    }
    Template {
        objectName: "closedCardTemplate"

        Picture { objectName: "ClosedCard"; width: 60; height: 84; name: "cards/card_back" }
    }
    Template {
        objectName: "flyingChipTemplate"

        Picture { objectName: "flyingChip"; width: 30; height: 30; name: "chips/red" }
    }
}
