pragma ComponentBehavior: Bound

import QtQuick
import Nimbra.Engine

// The cover over the player's own tiles or cards: as many backs as it hides, in their places, under a gold frame and
// the eye that says it can be drawn aside. The player drags it to peek under it. It turns over when the player swaps
// the tiles, without its mark.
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

    z: 5
    width: covers * (cardWidth + gap) - gap + 2 * margin
    height: cardHeight + 2 * margin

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
        anchors.centerIn: parent
        width: 56
        height: 56
        radius: width / 2
        color: Theme.shade
        border.color: Theme.goldLight
        border.width: 2

        Picture { anchors.centerIn: parent; width: 36; height: 36; name: "icons/eye" }
    }
    MouseArea {
        objectName: "dragArea"
        anchors.fill: parent
    }
}
