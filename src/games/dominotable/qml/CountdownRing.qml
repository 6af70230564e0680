import QtQuick
import Nimbra.Engine

// A countdown in the middle of the felt: its "ring" drains and its "text" shows the seconds.
Place {
    width: 110
    height: 110
    z: 20

    Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.shade }
    Ring { objectName: "ring"; anchors.fill: parent; thickness: 8 }
    Caption {
        objectName: "text"
        anchors.centerIn: parent
        color: Theme.goldLight
        font.pixelSize: Theme.fontDisplay
        font.bold: true
    }
}
