import QtQuick
import Nimbra.Engine

// The player's own cards under a back card: drag it aside to peek, or tap it to turn it over.
Place {
    id: panel

    // "CardParent" at the Baccarat table.
    property string rowName: "CardParent"

    objectName: "peekingCard"
    cx: 0
    cy: -10
    width: 520
    height: 330
    visible: false

    Panel {
        anchors.fill: parent
        color: Theme.surfaceSunken
        border.color: Theme.goldDark
    }
    Caption {
        x: 16; y: 8; width: parent.width - 32; height: 36
        color: Theme.goldLight
        font { pixelSize: Theme.fontBody; bold: true }
        text: qsTr("^bac_peek")
    }
    Item {
        objectName: panel.rowName
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 52 }
        width: 300
        height: 180

        Template {
            objectName: "peekCardTemplate"

            TableCard { width: 120; height: 168 }
        }
        Template {
            objectName: "peekBackTemplate"

            TableCard {
                width: 120
                height: 168

                MouseArea { objectName: "touch"; anchors.fill: parent }
            }
        }
    }
    Caption {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: buttons.top; bottomMargin: 4 }
        width: parent.width - 32
        height: 28
        color: Theme.textMuted
        font.pixelSize: Theme.fontSmall
        text: qsTr("^bac_peek_hint")
    }
    Row {
        id: buttons

        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 }
        spacing: Theme.spacing

        ActionButton {
            objectName: "flipCardButton"
            width: 200
            height: Theme.controlHeight
            kind: ActionButton.Info
            iconName: "refresh"
            text: qsTr("^bac_flip")
        }
        ActionButton {
            objectName: "showCardButton"
            width: 200
            height: Theme.controlHeight
            kind: ActionButton.Primary
            text: qsTr("^bac_show")
        }
    }
}
