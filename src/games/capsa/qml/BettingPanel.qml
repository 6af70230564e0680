import QtQuick
import Nimbra.Engine
import Nimbra.Framework

// The bet against the dealer: the total on the felt, and the chips along the bottom. The code gives them their amounts.
Item {
    objectName: "bettingPanel"
    anchors.fill: parent
    visible: false

    component Coin: ChipButton { visible: false }

    // Narrow enough to keep a clear gap from the challenges that a seat on either side offers beside its cards, whose
    // inner edges lie 132 from the felt's middle.
    Panel {
        objectName: "betBox"
        anchors.centerIn: parent
        width: 232
        height: 116
        color: Theme.surfaceSunken
        border.color: Theme.goldDark

        Caption { x: 16; y: 8; width: 200; height: 36; text: qsTr("^place_your_bet") }
        Caption {
            objectName: "betTotalText"
            x: 16; y: 42; width: 200; height: 66
            color: Theme.gold
            font { pixelSize: 44; bold: true }
        }
    }

    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 6 }
        spacing: Theme.spacingSmall

        Coin { objectName: "coin3"; colour: "red" }
        Coin { objectName: "coin4"; colour: "blue" }
        Coin { objectName: "coin0"; colour: "green" }
        Coin { objectName: "coin1"; colour: "purple" }
        Coin { objectName: "coin2"; colour: "black" }

        Coin { objectName: "coin5"; colour: "red" }
        Coin { objectName: "coin6"; colour: "blue" }
        Coin { objectName: "coin7"; colour: "green" }

        Coin { objectName: "coin8"; colour: "white" }
        Coin { objectName: "coin9"; colour: "red" }
        Coin { objectName: "coin10"; colour: "blue" }
        Coin { objectName: "coin11"; colour: "green" }
        Coin { objectName: "coin12"; colour: "black" }
        Coin { objectName: "coin13"; colour: "purple" }
        Coin { objectName: "coin14"; colour: "orange" }
    }
    ActionButton {
        objectName: "clearBetButton"
        anchors { bottom: parent.bottom; bottomMargin: Theme.spacingSmall }
        x: 210
        width: 190
        kind: ActionButton.Quiet
        iconName: "trash"
        text: qsTr("^clear")
    }
    CheckToggle {
        objectName: "autoBetCheckBox"
        anchors { bottom: parent.bottom; bottomMargin: Theme.spacingSmall }
        x: 880
        width: 230
        height: Theme.actionHeight
        framed: true
        text: qsTr("^auto_bet")
    }
}
