import QtQuick
import Nimbra.Engine

// A game's picture in a frame, with its title. One that is not `selected` stands in the shade.
Item {
    id: card

    property string poster
    property string title
    property bool selected: true
    /// Beside the chosen card in a carousel: -1 on its left and 1 on its right, where a third of it lies under that
    /// card. A card further out shows no title.
    property int side: 0

    implicitWidth: 330
    implicitHeight: 440

    Picture { anchors { fill: parent; margins: 4 } name: card.poster; stretch: true }
    Caption {
        x: card.side === 1 ? card.width * 0.38 : 14
        y: card.height - height - 14
        width: card.side === 0 ? card.width - 28 : card.width * 0.62 - 14
        height: 76
        visible: Math.abs(card.side) <= 1
        horizontalAlignment: card.side < 0 ? Text.AlignLeft : card.side > 0 ? Text.AlignRight : Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: card.selected ? Theme.goldLight : Theme.text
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
