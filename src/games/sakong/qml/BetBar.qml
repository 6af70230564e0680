pragma ComponentBehavior: Bound
import QtQuick
import Nimbra.Engine
import Nimbra.Framework

// The look of a BetActionViewController: five chips for amounts, the total, clear, last bet and auto bet. The client
// gives each amount's chip its face: that of the chip of its value on the felt, or one that no chip there has.
Panel {
    id: bar

    width: row.width + 24
    height: 88
    radius: Theme.radius
    border.color: Theme.outline
    visible: false

    TapShield {}

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 8

        Repeater {
            model: 5

            ChipButton {
                required property int index

                objectName: "amountButton" + index
                // Large enough for a face in the body text's size, to read on a phone.
                width: 80
                height: 80
                inset: 0.15
            }
        }
        // The word over the total in the small text, each line as high as its font's, the Chinese and Thai fonts'
        // taller ones too, so that neither is shrunk to fit.
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: 130

            Caption {
                objectName: "betWordText"
                width: parent.width
                height: 32
                color: Theme.textMuted
                font.pixelSize: Theme.fontSmall
                text: qsTr("^bet")
            }
            Caption {
                objectName: "betTotalText"
                width: parent.width
                height: 40
                color: Theme.goldLight
                font { pixelSize: Theme.fontLarge; bold: true }
                text: "0"
            }
        }
        IconButton { objectName: "clearBetButton"; anchors.verticalCenter: parent.verticalCenter; iconName: "trash" }
        IconButton { objectName: "lastBetButton"; anchors.verticalCenter: parent.verticalCenter; iconName: "repeat" }
        ActionButton {
            objectName: "autoBetButton"
            anchors.verticalCenter: parent.verticalCenter
            // Wide enough for the Thai words in the small text at least.
            width: 160
            height: Theme.controlHeight
            kind: ActionButton.Quiet
            text: qsTr("^auto_bet")

            Picture {
                objectName: "autoBetMark"
                anchors { right: parent.right; top: parent.top; margins: 4 }
                width: 24
                height: 24
                visible: false
                name: "icons/check"
                tint: Theme.gold
            }
        }
    }
}
