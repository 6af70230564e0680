import QtQuick
import Nimbra.Engine

// A side bet's box, with its name over its amount. Code ticks it; a tap only asks.
MouseArea {
    id: toggle

    property alias ticked: box.checked
    property alias heading: headingText.text

    objectName: "toggle"
    width: 200
    height: Theme.controlHeight
    hoverEnabled: true

    CheckToggle {
        id: box

        anchors.fill: parent
        framed: true
        down: toggle.containsMouse
        // Only the look is wanted: this lets taps through to the area beneath.
        containmentMask: Item {}
    }
    Column {
        x: 60
        anchors.verticalCenter: parent.verticalCenter
        width: toggle.width - x - 8

        // Two lines share the box's height, each as large as it allows, and never smaller than a phone still reads.
        Caption {
            id: headingText

            width: parent.width
            height: Math.max(28, toggle.height / 2)
            visible: text !== ""
            horizontalAlignment: Text.AlignLeft
            minimumPixelSize: Theme.fontSmall
        }
        Caption {
            objectName: "amountText"
            width: parent.width
            height: Math.max(28, toggle.height / 2)
            color: Theme.gold
            horizontalAlignment: Text.AlignLeft
            font.bold: true
            minimumPixelSize: Theme.fontSmall
        }
    }
}
