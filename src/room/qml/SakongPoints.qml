import QtQuick
import Nimbra.Engine

// The points of a seat's three Sakong cards, at their right, clear of the winner's sign. Give it the seat as its parent.
Caption {
    objectName: "valuePoint"
    x: parent.width - width / 2 - 6
    y: 34
    z: 4
    width: 44
    height: 44
    opacity: 0
    color: Theme.room
    font { pixelSize: Theme.fontLarge; bold: true }

    Rectangle {
        anchors.fill: parent
        z: -1
        radius: width / 2
        color: Theme.goldLight
        border { width: 2; color: Theme.goldDark }
    }
}
