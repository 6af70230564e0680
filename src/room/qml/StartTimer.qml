import QtQuick
import Nimbra.Engine

// The look of a GameStartTimerController.
Place {
    width: 128
    height: 128

    Rectangle {
        objectName: "startOverlay"
        anchors.fill: parent
        radius: width / 2
        visible: false
        color: Theme.surfaceSunken
        border { width: 8; color: Theme.outline }
    }
    Ring { objectName: "startRing"; anchors.fill: parent; thickness: 8; fill: 0 }
    Caption {
        objectName: "startText"
        anchors { fill: parent; margins: 16 }
        color: Theme.goldLight
        font { pixelSize: Theme.fontDisplay; bold: true }
    }
}
