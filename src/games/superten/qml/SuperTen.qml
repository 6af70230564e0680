import QtQuick
import Nimbra.Room

// The SuperTen table on a phone: the chat in the bottom left corner, the action bar on the right.
RoomScene {
    account: AccountBox { objectName: "accountBox" }

    SuperTenTable {}
    ChatEntry { objectName: "chatField"; x: 12; y: 652; width: 300 }
    ActionGroups { objectName: "actionBar" }
    MoneyDialogs {}
}
