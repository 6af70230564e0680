import QtQuick
import Nimbra.Engine

// The player's money, as every table's top bar shows it: a coin, or the player's picture, then the amount, in gold
// and starting where the picture ends. With a `heading`, the player's name stands over the amount.
Rectangle {
    id: pill

    property alias text: caption.text
    // The objectNames of the caption, the heading and the picture, for code that writes them.
    property alias captionName: caption.objectName
    property alias headingName: headingText.objectName
    property alias pictureName: coin.objectName
    property alias picture: coin.name
    property alias round: coin.round
    property alias heading: headingText.text
    readonly property bool hasHeading: headingText.objectName !== "" || headingText.text !== ""

    implicitWidth: 220
    implicitHeight: Theme.controlHeight
    radius: height / 2
    color: Theme.surfaceSunken
    border.width: 2
    border.color: Theme.outline

    Picture {
        id: coin

        x: 8
        y: 8
        width: pill.height - 16
        height: width
        name: "chips/coin"
    }
    Caption {
        id: headingText

        x: pill.height
        y: 2
        width: pill.width - x - 18
        height: 28
        visible: pill.hasHeading
        horizontalAlignment: Text.AlignLeft
        font.pixelSize: Theme.fontSmall
        textFormat: Text.PlainText
    }
    Caption {
        id: caption

        x: pill.height
        y: pill.hasHeading ? 30 : 0
        width: pill.width - x - 18
        height: pill.hasHeading ? 28 : pill.height
        horizontalAlignment: Text.AlignLeft
        color: Theme.gold
        font.pixelSize: pill.hasHeading ? Theme.fontSmall : Theme.fontBody
        font.bold: true
    }
}
