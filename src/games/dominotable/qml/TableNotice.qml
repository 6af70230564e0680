import QtQuick
import Nimbra.Engine

// A one-line notice on the felt, such as waiting for the next round.
Place {
    property alias text: caption.text
    property alias captionName: caption.objectName

    width: caption.implicitWidth + 40
    height: 44

    Rectangle { anchors.fill: parent; radius: height / 2; color: Theme.shade; border.color: Theme.goldDark }
    Caption { id: caption; anchors.centerIn: parent; color: Theme.goldLight; font.pixelSize: Theme.fontBody }
}
