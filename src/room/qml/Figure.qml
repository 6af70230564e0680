import QtQuick
import Nimbra.Engine

// An amount under its heading, in a dialog.
Rectangle {
    property alias heading: headingText.text
    // The objectName of the amount, for code that writes it.
    property alias valueName: value.objectName

    height: 80
    radius: Theme.radius
    color: Theme.surfaceRaised

    Caption {
        id: headingText

        x: 8
        y: 6
        width: parent.width - 2 * x
        height: 30
        color: Theme.textMuted
        font.pixelSize: Theme.fontSmall
    }
    Caption {
        id: value

        x: 8
        y: 36
        width: parent.width - 2 * x
        height: 36
        font.bold: true
    }
}
