import QtQuick
import Nimbra.Engine
import Nimbra.Room

// The poker table on a phone: the side bets in the bottom left corner, then the chat, then the action bar.
RoomScene {
    account: AccountBox { objectName: "accountBox" }

    PokerTable {}
    JackpotMeter {}
    Item {
        objectName: "sideBets"
        x: 12
        y: 652

        Item {
            objectName: "jackpotBet"
            y: bonusToggle.y - 66

            SideBetToggle { heading: qsTr("^jackpot") }
        }
        Item {
            objectName: "bonusBet"

            SideBetToggle { id: bonusToggle; y: sliderHolder.visible && ticked ? -66 : 0; heading: qsTr("^bonus") }
            Item {
                id: sliderHolder

                objectName: "sliderHolder"

                AmountSlider { objectName: "slider"; width: bonusToggle.width; visible: bonusToggle.ticked }
            }
        }
    }
    BoughtSideBets { anchors { right: parent.right; bottom: parent.bottom; rightMargin: 14; bottomMargin: 88 } width: 200 }
    ChatEntry { objectName: "chatField"; x: 224; y: 652; width: 288 }
    ActionGroups { objectName: "actionBar" }
    MoneyDialogs {}
}
