pragma ComponentBehavior: Bound

import QtQuick
import Nimbra.Engine

// The cover over the player's own tiles or cards: as many backs as it hides, in their places, in a gold frame with a
// grip below them, whose eye says that it can be drawn aside; the eye lies on no card. The player drags it to peek
// under it. It turns over when the player swaps the tiles, without its mark.
Item {
    id: block

    // What it hides: how many, of what size and how far apart, and the picture of their backs.
    property int covers: 1
    property real cardWidth: 62
    property real cardHeight: 124
    property real gap: 14
    property string back: "tiles/back"
    // The frame's margin round the backs.
    readonly property real margin: 2
    // The grip under the backs, clear of the bottom band.
    readonly property real grip: 22

    z: 5
    width: covers * (cardWidth + gap) - gap + 2 * margin
    height: cardHeight + 2 * margin + grip

    Row {
        x: block.margin
        y: block.margin
        spacing: block.gap

        Repeater {
            model: block.covers

            Picture { width: block.cardWidth; height: block.cardHeight; name: block.back; stretch: true }
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: "transparent"
        border.color: Theme.goldLight
        border.width: 2
    }
    Rectangle {
        objectName: "face"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: block.margin }
        height: block.grip - block.margin
        radius: Theme.radiusSmall
        color: Theme.shade

        Picture { anchors.centerIn: parent; width: 20; height: 20; name: "icons/eye"; tint: Theme.goldLight }
    }
    MouseArea {
        objectName: "dragArea"
        anchors.fill: parent
    }
}
