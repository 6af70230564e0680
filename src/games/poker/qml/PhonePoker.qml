import QtQuick
import Nimbra.Engine
import Nimbra.Room

// The poker table on a phone: the chat first in the bottom band, then the side bets; the action bar at its right end.
RoomScene {
    id: scene

    money: AccountBox { objectName: "accountBox"; detailsPlace: scene.detailsPlace }
    jackpot: JackpotMeter { id: meter }
    bottomLeft: [
        RoomChat { table: scene },
        // The bonus's slider opens above its box, between the seats of the bottom row.
        Row {
            objectName: "sideBets"
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.spacingSmall

            Item {
                objectName: "jackpotBet"
                width: 156
                height: Theme.controlHeight

                SideBetToggle { width: parent.width; heading: qsTr("^jackpot") }
            }
            Item {
                objectName: "bonusBet"
                width: 156
                height: Theme.controlHeight

                SideBetToggle { id: bonusToggle; width: parent.width; heading: qsTr("^bonus") }
                Item {
                    objectName: "sliderHolder"
                    y: -Theme.controlHeight - Theme.spacingSmall

                    AmountSlider { objectName: "slider"; width: bonusToggle.width; visible: bonusToggle.ticked }
                }
            }
        }
    ]
    bottomRight: ActionGroups { objectName: "actionBar" }

    PokerTable { id: table }
    JackpotTicker { scene: scene; meter: meter }
    // Above chat, in the corner that the lowest seats leave free, rather than on the rail beside the actions; while
    // the player's own cards take that corner, in the other one, above the actions.
    BoughtSideBets {
        x: table.yourCardsInTheCorner ? parent.width - width - 12 : 12
        anchors { bottom: scene.bottomBand.top; bottomMargin: 2 }
        // As wide as the corner allows, clear of the bottom row's end plate.
        width: 192
        alignment: table.yourCardsInTheCorner ? Text.AlignRight : Text.AlignLeft
    }
    MoneyDialogs {}
}
