import QtQuick
import Nimbra.Engine

// The player's money, as a top bar shows it.
Rectangle {
    id: pill

    property alias text: caption.text
    // The objectName of the caption, for code that writes it.
    property alias captionName: caption.objectName
    property alias picture: coin.name

    implicitWidth: 230
    implicitHeight: Theme.controlHeight
    radius: height / 2
    color: Theme.surfaceSunken
    border.width: 2
    border.color: Theme.outline

    Picture {
        id: coin

        x: 10
        y: 10
        width: pill.height - 20
        height: width
        name: "chips/coin"
    }
    Caption {
        id: caption

        anchors.fill: parent
        anchors.leftMargin: pill.height - 4
        anchors.rightMargin: 20
        color: Theme.gold
        font.bold: true
    }
}
