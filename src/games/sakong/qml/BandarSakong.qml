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
    bottomRight: BetBar { objectName: "betBar"; anchors.verticalCenter: parent.verticalCenter }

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
