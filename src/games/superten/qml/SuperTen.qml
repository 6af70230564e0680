import QtQuick
import Nimbra.Room

// The SuperTen table on a phone: the chat first in the bottom band, the action bar at its right end.
RoomScene {
    account: AccountBox { objectName: "accountBox" }
    bottomLeft: RoomChat {}
    bottomRight: ActionGroups { objectName: "actionBar" }

    SuperTenTable {}
    MoneyDialogs {}
}
