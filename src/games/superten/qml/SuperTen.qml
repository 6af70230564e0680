import QtQuick
import Nimbra.Room

// The SuperTen table on a phone: the chat first in the bottom band, the action bar at its right end.
RoomScene {
    id: scene

    money: AccountBox { objectName: "accountBox"; detailsPlace: scene.detailsPlace }
    bottomLeft: RoomChat { table: scene }
    bottomRight: ActionGroups { objectName: "actionBar" }

    SuperTenTable {}
    MoneyDialogs {}
}
