import QtQuick
import Nimbra.Engine
import Nimbra.Framework
import Nimbra.TableController

// The jackpot's pill, in the place that the table keeps for it in the top bar. A tap on it unfolds the purchase.
Item {
    id: jackpot

    property bool canBuy
    required property Item place

    x: place.parent.x + place.x
    y: place.parent.y + place.y
    width: place.width
    height: place.height

    Panel {
        anchors.fill: parent
        radius: height / 2
        color: Theme.surfaceSunken
        border.color: Theme.gold

        Picture { x: 12; y: 12; width: 36; height: 36; name: "icons/trophy"; tint: Theme.gold }
        Caption {
            x: 52; y: -1; width: parent.width - 96; height: 32
            font.pixelSize: Theme.fontSmall
            text: qsTr("^jackpot")
        }
        Caption {
            objectName: "progressiveJackpotText"
            x: 52; y: 26; width: parent.width - 96; height: 33
            color: Theme.gold
            font { pixelSize: Theme.fontBody; bold: true }
        }
    }
    component Fold: Picture { x: 208; y: 16; width: 28; height: 28 }
    MouseArea {
        objectName: "jackpotPrize"
        anchors.fill: parent

        Fold { name: "icons/down" }
    }
    Badge {
        anchors { right: parent.right; top: parent.bottom; topMargin: 4 }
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

            Fold { name: "icons/up" }
        }
        Panel {
            anchors.right: parent.right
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
