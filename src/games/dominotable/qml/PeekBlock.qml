pragma ComponentBehavior: Bound

import QtQuick
import Nimbra.Engine

// The cover over the player's own tiles or cards: as many backs as it hides, in their places, in a gold frame with a
// grip beside them, on the hand's outer side, whose eye says that it can be drawn aside; the eye lies on no card, and
// the grip takes no height under the hand. The player drags it to peek under it. It turns over when the player swaps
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
    // The grip's width, wide enough for an eye that reads on a phone where the table has the room, and its side of
    // the backs: left (-1) or right (1).
    property real grip: 34
    property int gripSide: 1
    readonly property real backsX: gripSide < 0 ? grip + margin : margin

    z: 5
    width: covers * (cardWidth + gap) - gap + 2 * margin + grip
    height: cardHeight + 2 * margin

    Row {
        x: block.backsX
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
        x: block.gripSide < 0 ? block.margin : block.width - width - block.margin
        y: block.margin
        width: block.grip - block.margin
        height: block.height - 2 * block.margin
        radius: Theme.radiusSmall
        color: Theme.shade

        Picture {
            objectName: "eye"
            anchors.centerIn: parent
            width: Math.min(28, parent.width)
            height: width
            name: "icons/eye"
            tint: Theme.goldLight
        }
    }
    MouseArea {
        objectName: "dragArea"
        anchors.fill: parent
    }
}
