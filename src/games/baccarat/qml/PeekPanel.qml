pragma ComponentBehavior: Bound

import QtQuick
import Nimbra.Engine

// The player's own cards under a back card, which the player drags aside to peek. `sideways` puts the cards on the
// left and the rest beside them, so that the panel fits below what lies in the middle of the felt; otherwise its parts
// stand one above the other. Its flip and show stand with the actions, at the bottom band's right end, and come and go
// with the panel.
Place {
    id: panel

    // "CardParent" at the Baccarat table.
    property string rowName: "CardParent"
    property bool sideways: false
    property alias hint: hintText.text
    // The bottom band's bottom edge: the screen's, on a taller screen.
    property real bandBottom: 720
    property real buttonWidth: 200
    // The cards' size: 120 by 168 unless the panel is given narrower ones.
    property real cardWidth: 120
    readonly property real cardHeight: cardWidth * 1.4
    // How many cards the row lays side by side, 14 apart: its code says, where it lays more than one.
    readonly property int rowSlots: cards.places
    readonly property real slotsWidth: rowSlots * cardWidth + (rowSlots - 1) * 14

    objectName: "peekingCard"
    cx: 0
    cy: -10
    width: 520
    height: sideways ? 196 : 300
    visible: false

    // Where the cards, the title, the hint and the buttons lie.
    readonly property real cardsX: 14
    readonly property real cardsY: (height - cardHeight) / 2
    readonly property real textX: sideways ? cardsX + slotsWidth + 26 : 16
    readonly property real textWidth: width - textX - 16

    Panel {
        anchors.fill: parent
        color: Theme.surfaceSunken
        border.color: Theme.goldDark
    }
    Caption {
        objectName: "peekTitle"
        x: panel.textX
        y: 8
        width: panel.textWidth
        height: 36
        color: Theme.goldLight
        font { pixelSize: Theme.fontBody; bold: true }
        minimumPixelSize: Theme.fontSmall
        text: qsTr("^bac_peek")
    }
    Item {
        id: cards

        property int places: 1

        objectName: panel.rowName
        x: panel.sideways ? panel.cardsX : (panel.width - width) / 2
        y: panel.sideways ? panel.cardsY : 52
        width: panel.sideways ? panel.slotsWidth + 20 : 300
        height: panel.sideways ? panel.cardHeight : 180

        Template {
            objectName: "peekCardTemplate"

            TableCard { width: panel.cardWidth; height: panel.cardHeight }
        }
        Template {
            objectName: "peekBackTemplate"

            TableCard {
                width: panel.cardWidth
                height: panel.cardHeight

                MouseArea { objectName: "touch"; anchors.fill: parent }
            }
        }
    }
    Caption {
        id: hintText

        objectName: "peekHint"
        x: panel.textX
        y: panel.sideways ? 46 : 236
        width: panel.textWidth
        height: panel.sideways ? 96 : 56
        color: Theme.textMuted
        // At the body size, so that a script of small letters, as Thai, still reads at a phone's scale.
        font.pixelSize: Theme.fontBody
        minimumPixelSize: Theme.fontSmall
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        text: qsTr("^bac_peek_hint")
    }
    Row {
        id: buttons

        x: 1268 - width - panel.x
        y: panel.bandBottom - 8 - height - panel.y
        spacing: Theme.spacingSmall

        ActionButton {
            objectName: "flipCardButton"
            width: panel.buttonWidth
            kind: ActionButton.Quiet
            iconName: "refresh"
            text: qsTr("^bac_flip")
        }
        ActionButton {
            objectName: "showCardButton"
            width: panel.buttonWidth
            kind: ActionButton.Primary
            text: qsTr("^bac_show")
        }
    }
}
