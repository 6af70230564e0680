import QtQuick
import Nimbra.Engine

// The player's money, as every table's top bar shows it: a coin, or the player's picture, then the amount alone, in
// gold and starting where the picture ends.
Rectangle {
    id: pill

    property alias text: caption.text
    // The objectNames of the caption and the picture, for code that writes them.
    property alias captionName: caption.objectName
    property alias pictureName: coin.objectName
    property alias picture: coin.name
    property alias round: coin.round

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
        id: caption

        x: pill.height
        width: pill.width - x - 18
        height: pill.height
        horizontalAlignment: Text.AlignLeft
        color: Theme.gold
        font { pixelSize: Theme.fontBody; bold: true }
    }
}
