import QtQuick
import Nimbra.Engine

// The mark that a seat's last action leaves: a small coloured badge.
Rectangle {
    property alias text: caption.text

    width: Math.max(86, caption.implicitWidth + 18)
    height: 30
    radius: height / 2
    visible: false
    border.color: Qt.lighter(color, 1.4)

    Caption {
        id: caption

        anchors.centerIn: parent
        font.pixelSize: Theme.fontSmall
        font.bold: true
    }
}
