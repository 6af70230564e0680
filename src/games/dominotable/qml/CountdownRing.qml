import QtQuick
import Nimbra.Engine

// A countdown on the felt: its "ring" drains and its "text" shows the seconds. `small`, it is as tall as the bottom
// band's buttons, to stand among them.
Place {
    property bool small: false

    width: small ? Theme.actionHeight : 110
    height: width
    z: 20

    Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.shade }
    Ring { objectName: "ring"; anchors.fill: parent; thickness: parent.small ? 6 : 8 }
    Caption {
        objectName: "text"
        anchors.centerIn: parent
        color: Theme.goldLight
        font.pixelSize: parent.small ? Theme.fontLarge : Theme.fontDisplay
        font.bold: true
    }
}
