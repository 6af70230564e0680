import QtQuick
import Nimbra.Room

// The Bandar Sakong table on a phone: the chat in the bottom left corner, the bet bar on the right.
RoomScene {
    account: AccountBox { objectName: "accountBox" }

    SakongTable {}
    ChatEntry { objectName: "chatField"; x: 12; y: 652; width: 300 }
    BetBar { objectName: "betBar"; anchors { right: parent.right; bottom: parent.bottom; rightMargin: 12; bottomMargin: 8 } }
    OwnCards { objectName: "ownCards" }
    MoneyDialogs { optionText: qsTr("^sit_as_dealer"); maximumHeading: qsTr("^column_max_bet") }
}
