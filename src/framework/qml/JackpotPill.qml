import QtQuick
import Nimbra.Engine

// A table's jackpot, first in the top bar's right group: a trophy, and the jackpot's name over its amount. Children
// lie over the pill: a fold mark in the amount's place where a table names no amount, a button that fills it.
Rectangle {
    id: pill

    property alias heading: headingText.text
    property alias amount: amountText.text
    // The objectName of the amount, for code that writes it.
    property alias amountName: amountText.objectName
    // Where the amount stands, for what stands in its place.
    readonly property alias amountBox: amountText
    // What the right end keeps free for a child.
    property real endRoom: 16

    implicitWidth: 190
    implicitHeight: Theme.controlHeight
    radius: height / 2
    color: Theme.surfaceSunken
    border.width: 2
    border.color: Theme.gold

    Picture { x: 12; y: 12; width: 36; height: 36; name: "icons/trophy"; tint: Theme.gold }
    Caption {
        id: headingText

        // Low enough that a Thai tone mark over a tall letter keeps clear of the rim.
        x: 52
        y: 3
        width: pill.width - x - pill.endRoom
        height: 32
        font.pixelSize: Theme.fontSmall
        text: qsTr("^jackpot")
    }
    Caption {
        id: amountText

        x: 52
        y: 28
        width: pill.width - x - pill.endRoom
        height: 31
        color: Theme.gold
        font { pixelSize: Theme.fontBody; bold: true }
    }
}
