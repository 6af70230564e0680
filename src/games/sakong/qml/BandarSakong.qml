import QtQuick
import Nimbra.Framework
import Nimbra.Room

// The Bandar Sakong table on a phone: the free jackpot in the top bar, the chat first in the bottom band, the bet bar
// and the show button at its right end.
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
    MoneyDialogs { optionText: qsTr("^sit_as_dealer"); maximumHeading: qsTr("^column_max_bet") }
}
