import QtQuick
import Nimbra.Engine

// A game's picture in a frame, with its title. One that is not `selected` stands in the shade.
Item {
    id: card

    property string poster
    property string title
    property bool selected: true

    implicitWidth: 330
    implicitHeight: 440

    Picture { anchors { fill: parent; margins: 4 } name: card.poster; stretch: true }
    Caption {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 14 }
        height: 76
        visible: card.selected
        wrapMode: Text.WordWrap
        color: Theme.goldLight
        font { pixelSize: Theme.fontTitle; bold: true }
        text: card.title
    }
    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: card.selected ? "transparent" : Qt.alpha(Theme.room, 0.4)
        border { width: 6; color: card.selected ? Theme.gold : Theme.outline }
    }
}
