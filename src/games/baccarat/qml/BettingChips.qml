import QtQuick
import Nimbra.Engine
import Nimbra.Framework

// The chips that choose what a tap on an area adds, seven for each currency server, with clear and auto-bet.
Item {
    objectName: "bettingPanel"
    anchors.fill: parent
    visible: false

    component Coin: ChipButton { width: 70; height: 70; visible: false }

    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 }
        spacing: Theme.spacingSmall

        Repeater {
            model: 21

            Coin {
                required property int index

                objectName: "coin" + index
                colour: ["white", "red", "blue", "green", "black", "purple", "orange"][index % 7]
            }
        }
    }
    ActionButton {
        objectName: "clearBetButton"
        anchors { bottom: parent.bottom; bottomMargin: Theme.spacingSmall }
        x: 190
        width: 170
        kind: ActionButton.Quiet
        iconName: "trash"
        text: qsTr("^clear")
    }
    CheckToggle {
        objectName: "autoBetCheckBox"
        anchors { bottom: parent.bottom; bottomMargin: Theme.spacingSmall }
        x: 920
        width: 210
        height: Theme.actionHeight
        framed: true
        text: qsTr("^auto_bet")
    }
}
