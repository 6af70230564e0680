import QtQuick
import Nimbra.Engine

// The points of a seat's three Sakong cards, just beside the place of the card at the end of the hand, `lastCard`, on
// its right or, with `onTheLeft`, on its left, so that the card's corner stays in sight. Give it the seat as its
// parent.
Caption {
    required property SakongCard lastCard
    property bool onTheLeft: false
    // From the card's edge, so that the coin does not touch it.
    readonly property real gap: 2
    // From the seat's middle to the card's outer edge, where the card lies when it is not on its way.
    readonly property real cardEdge: lastCard.offset + (onTheLeft ? -1 : 1) * lastCard.width / 2

    objectName: "valuePoint"
    x: parent.width / 2 + cardEdge + (onTheLeft ? -width - gap : gap)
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
