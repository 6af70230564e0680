import QtQuick
import Nimbra.Engine
import Nimbra.Framework
import Nimbra.TableController

// The jackpot's plate at the head of the table. A tap on it unfolds the purchase.
Item {
    id: jackpot

    property bool canBuy

    anchors.horizontalCenter: parent.horizontalCenter
    y: 78
    width: 300
    height: 72

    Panel {
        anchors.fill: parent
        radius: height / 2
        color: Theme.surfaceSunken
        border.color: Theme.gold

        Picture { x: 18; y: 16; width: 40; height: 40; name: "icons/trophy"; tint: Theme.gold }
        Caption {
            x: 60; y: 4; width: 180; height: 28
            font.pixelSize: Theme.fontSmall
            text: qsTr("^jackpot")
        }
        Caption {
            objectName: "progressiveJackpotText"
            x: 60; y: 28; width: 180; height: 40
            color: Theme.gold
            font { pixelSize: Theme.fontLarge; bold: true }
        }
    }
    MouseArea {
        objectName: "jackpotPrize"
        anchors.fill: parent

        Picture { x: 250; y: 20; width: 32; height: 32; name: "icons/down" }
    }
    Badge {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: 4 }
        visible: text !== ""
        maximumWidth: 420
        captionName: "jackpotFeedbackStatus"
    }

    Item {
        objectName: "jackpotPopUp"
        anchors.fill: parent
        visible: false

        MouseArea {
            objectName: "closeButton"
            anchors.fill: parent

            Picture { x: 250; y: 20; width: 32; height: 32; name: "icons/up" }
        }
        Panel {
            y: parent.height + 4
            width: parent.width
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
