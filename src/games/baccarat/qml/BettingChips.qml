pragma ComponentBehavior: Bound

import QtQuick
import Nimbra.Engine
import Nimbra.Framework

// The chips that choose what a tap on an area adds, seven for each currency server, with clear and auto-bet.
Item {
    id: panel

    property int coinCount: 21
    property var colours: ["white", "red", "blue", "green", "black", "purple", "orange"]
    // The bet being built, for a table of one bet a seat.
    property bool showsTotal: false

    objectName: "bettingPanel"
    anchors.fill: parent
    visible: false

    // Large enough for a face such as "500K" at the smallest legible size, on the chip's inner disc, and seven of
    // them fit between the clear button and the auto-bet toggle with a clear space at each end.
    component Coin: ChipButton { width: 76; height: 76; visible: false; inset: 0.17 }

    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 6 }
        spacing: 4

        Repeater {
            model: panel.coinCount

            Coin {
                required property int index

                objectName: "coin" + index
                colour: panel.colours[index % panel.colours.length]
            }
        }
    }
    Panel {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 92 }
        width: 220
        height: 64
        visible: panel.showsTotal
        color: Theme.surfaceSunken
        border.color: Theme.goldDark

        Caption {
            objectName: panel.showsTotal ? "betTotalText" : "noBetTotal"
            anchors { fill: parent; margins: 6 }
            color: Theme.gold
            font { pixelSize: Theme.fontTitle; bold: true }
        }
    }
    ActionButton {
        objectName: "clearBetButton"
        anchors { bottom: parent.bottom; bottomMargin: Theme.spacingSmall }
        // Between the emoji button and the chips, a clear space from each.
        x: 172
        width: 170
        kind: ActionButton.Quiet
        iconName: "trash"
        text: qsTr("^clear")
    }
    CheckToggle {
        objectName: "autoBetCheckBox"
        anchors { bottom: parent.bottom; bottomMargin: Theme.spacingSmall }
        x: 938
        width: 210
        height: Theme.actionHeight
        framed: true
        text: qsTr("^auto_bet")
    }
}
