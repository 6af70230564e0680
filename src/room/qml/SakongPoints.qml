import QtQuick
import Nimbra.Engine

// The points of a seat's three Sakong cards, just beside the place of the card at the end of the hand, on its right
// or, with `leftSide`, on its left, so that the card's corner stays in sight. Give it the seat as its parent.
Caption {
    // From the seat's middle to the end card's outer edge, where the card lies when it is not on its way.
    required property real cardEdge
    property bool leftSide: false
    // From the card's edge, so that the coin does not touch it.
    readonly property real gap: 2

    objectName: "valuePoint"
    x: parent.width / 2 + cardEdge + (leftSide ? -width - gap : gap)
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
