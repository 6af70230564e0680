import QtQuick
import Nimbra.Engine

// A chip seen from above, with its denomination in the middle.
Picture {
    id: chip

    // A picture of the group "chips", such as "red".
    property string colour: "red"
    property alias text: caption.text
    // The objectName of the caption, for code that writes it.
    property alias captionName: caption.objectName
    // For a chip seen from the side, whose face is a band across it.
    property alias caption: caption
    // How far the denomination keeps from the chip's edge, as a share of its width.
    property real inset: 0.19
    // How large the denomination is drawn where it fits; a longer one shrinks to fit.
    property real faceSize: width * 0.3

    width: 56
    height: width
    name: "chips/" + colour

    Caption {
        id: caption

        anchors.fill: parent
        anchors.margins: chip.width * chip.inset
        color: Theme.surfaceSunken
        font.pixelSize: Math.max(minimumPixelSize, chip.faceSize)
        font.bold: true
        minimumPixelSize: 8
    }
}
