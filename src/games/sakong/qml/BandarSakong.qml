import QtQuick
import Nimbra.Engine
import Nimbra.Framework
import Nimbra.Room

// The Bandar Sakong table on a phone: the free jackpot in the top bar, the chat first in the bottom band and the
// round's countdown after it, the bet bar and the show button at its right end.
RoomScene {
    id: scene

    money: AccountBox { objectName: "accountBox"; detailsPlace: scene.detailsPlace }
    // The free jackpot, named, in the top bar's place for a table's jackpot, once its amount is known.
    jackpot: JackpotPill { objectName: "jackpotPill"; amountName: "jackpotAmount"; visible: amount !== "" }
    bottomLeft: RoomChat { table: scene }
    // The bet against the banker: five chips for amounts, which the client gives their faces (that of the chip of
    // its value on the felt, or one that no chip there has), the total, clear, the last bet and the auto bet.
    bottomRight: ChipBar {
        objectName: "betBar"
        anchors.verticalCenter: parent.verticalCenter
        visible: false
        chipNames: ["amountButton0", "amountButton1", "amountButton2", "amountButton3", "amountButton4"]
        totalWordName: "betWordText"
        totalName: "betTotalText"
        repeatName: "lastBetButton"
        toggleName: "autoBetButton"
        toggleMarkName: "autoBetMark"
    }

    SakongTable {
        id: table

        ownCardsOver: ownCards.coversTheOwnPicture
        ownCardsUnder: ownCards.underTheBanker && ownCards.visible && ownCards.opacity > 0
        ownCardsLeft: ownCards.x
        ownCardsRight: ownCards.x + ownCards.width
        ownCardsTop: ownCards.y
        ownCardsBottom: ownCards.y + ownCards.height
    }
    OwnCards {
        id: ownCards

        objectName: "ownCards"
        ownSeat: table.ownSeat
        underTheBanker: table.ownIsBanker
        actionPlace: Qt.point(scene.width - 12 - 125, scene.bottomBand.y + 8 + 36)
    }
    // One home for every seat and a viewer alike: the felt holds the bets, the results and the own cards by whichever
    // seat is the player's, while the bottom band keeps this room after the chat button, which a viewer has not, left
    // of the bet bar in every language.
    Countdown {
        id: timer

        objectName: "timer"
        parent: scene.bottomBand
        x: 12 + Theme.controlHeight + Theme.spacingSmall
        y: 8 + (Theme.actionHeight - height) / 2
        ringName: "timerRing"
        textName: "timerText"
        fill: running && total > 0 ? secondsLeft / total : 0
        // The code writes the one digit that it counts by, as a text and as its picture.
        text: timerText
        digitsOpacity: running ? 1 : 0.35

        property bool running: false
        property string timerText: "0"
        // The count's whole length and the seconds left of it, which its ring drains by.
        property int total: 0
        property int secondsLeft: 0

        Picture { id: digit; objectName: "digit"; visible: false; name: "digits/0" }
    }
    MoneyDialogs { optionText: qsTr("^sit_as_dealer"); maximumHeading: qsTr("^column_max_bet") }
}
