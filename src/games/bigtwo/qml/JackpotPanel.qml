import QtQuick
import Nimbra.Engine
import Nimbra.Framework
import Nimbra.TableController

// The jackpot's pill, in the place that the table keeps for it in the top bar. A tap on it unfolds the purchase.
Item {
    id: jackpot

    property bool canBuy
    required property Item place

    // The place lies in the bar's right group, which lies in the top bar, which keeps to the screen's top edge.
    x: place.parent.parent.x + place.parent.x + place.x
    y: place.parent.parent.y + place.parent.y + place.y
    width: place.width
    height: place.height

    // The pill alone, as at every table with a jackpot: the whole pill is the button. Like the other tables' pills, it
    // shows once the server has named the jackpot's amount, rather than as an empty pill.
    Item {
        anchors.fill: parent
        visible: pill.amount !== ""

        JackpotPill { id: pill; anchors.fill: parent; amountName: "progressiveJackpotText" }
        MouseArea {
            objectName: "jackpotPrize"
            anchors.fill: parent
        }
    }
    // The answer to a purchase, in the one look of a table's notices: centred under its pill, past the rail's band
    // below the top bar on the cloth, above the seats' plays.
    Notice {
        objectName: "jackpotAnswer"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: 50 }
        visible: text !== ""
        maximumWidth: 460
        captionName: "jackpotFeedbackStatus"
    }

    Item {
        objectName: "jackpotPopUp"
        anchors.fill: parent
        visible: false

        MouseArea {
            objectName: "closeButton"
            anchors.fill: parent
        }
        // Centred under the pill, which it is wider than, so that it reads as the pill's own.
        Panel {
            objectName: "jackpotChoices"
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height + 4
            width: 300
            height: choices.height + 32

            TapShield {}
            Column {
                id: choices

                x: 16
                y: 16
                width: parent.width - 32
                spacing: 12

                MoneyLine { text: qsTr("^bigtwo_jackpot_price"); amountName: "buyJackpotPriceText" }
                ActionButton {
                    objectName: "jackpotHandsButton"
                    width: parent.width
                    height: Theme.controlHeight
                    kind: ActionButton.Quiet
                    text: qsTr("^bigtwo_jackpot_hands")
                }
                ActionButton {
                    objectName: "buyJackpotButton"
                    width: parent.width
                    enabled: jackpot.canBuy
                    text: qsTr("^bigtwo_buy")
                }
            }
        }
    }
}
