import QtQuick
import Nimbra.Engine

// The bonus on the player's own two cards: its toggle, the bar that chooses its price and the server's answer.
Item {
    id: bonus

    // The toggle and the answer show in the betting time.
    property bool isOpen: false

    anchors.fill: parent

    CheckToggle {
        objectName: "bonusButton"
        // In the middle, above the bonus's answer, clear of the lowest seats' bets.
        x: (parent.width - width) / 2
        y: parent.height - 272
        width: 210
        height: Theme.controlHeight
        visible: bonus.isOpen
        framed: true
        text: qsTr("^pd_bonus")
    }
    Caption {
        objectName: "bonusDetailText"
        x: (parent.width - width) / 2
        y: parent.height - 200
        width: 400
        height: 36
        visible: bonus.isOpen
        color: Theme.goldLight
        font.pixelSize: Theme.fontSmall
    }
    Panel {
        objectName: "bonusBar"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 40
        width: 560
        height: 210
        visible: false
        color: Theme.surfaceSunken
        border.color: Theme.goldDark

        Caption {
            x: 16; y: 10; width: parent.width - 32; height: 34
            color: Theme.goldLight
            font { pixelSize: Theme.fontBody; bold: true }
            text: qsTr("^pd_bonus_price")
        }
        Caption {
            objectName: "bonusAmountText"
            x: 16; y: 44; width: parent.width - 32; height: 40
            color: Theme.gold
            font { pixelSize: Theme.fontTitle; bold: true }
        }
        AmountSlider {
            objectName: "bonusSlider"
            x: 30; y: 88; width: parent.width - 60
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 }
            spacing: Theme.spacing

            ActionButton {
                objectName: "bonusCancelButton"
                width: 200
                height: Theme.controlHeight
                kind: ActionButton.Quiet
                text: qsTr("^cancel")
            }
            ActionButton {
                objectName: "bonusConfirmButton"
                width: 200
                height: Theme.controlHeight
                kind: ActionButton.Primary
                text: qsTr("^confirm")
            }
        }
    }
}
