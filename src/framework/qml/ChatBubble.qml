import QtQuick
import Nimbra.Engine

// What a player says, in at most `lines`, three unless a seat has less room. The tail points down at the seat, or up
// with `pointsUp`, or, with `pointsSide`, out of its side left (-1) or right (1) at a seat beside it, level with the
// bubble's middle or `sideTailAt` under its top.
Item {
    id: bubble

    property alias text: caption.text
    // The objectName of the caption, for code that writes it.
    property alias captionName: caption.objectName
    property bool pointsUp: false
    property int pointsSide: 0
    // Where along the bubble a tail that points up or down stands, from its left; in the middle while negative.
    property real tailAt: -1
    // Where down the bubble a tail that points to the side stands, from its top; in the middle while negative.
    property real sideTailAt: -1
    readonly property real sideTailY: sideTailAt < 0 ? height / 2 : sideTailAt
    property real maximumWidth: 220
    property int lines: 3
    // A seat with little room may set the lines this far apart, closer than the font's own spacing (0 keeps it).
    property real lineSpacing: 0
    // The room above and under the lines, which a seat with little room may take in.
    property real padding: 7
    // The room beside the lines, which a seat with little room may take in too.
    property real sidePadding: 14
    // The tail's side; a seat with little room under the message gives it a shorter one.
    property real tailSize: 14

    implicitWidth: Math.max(56, caption.contentWidth + 2 * sidePadding)
    implicitHeight: caption.height + 2 * padding

    Rectangle {
        x: bubble.pointsSide !== 0 ? (bubble.pointsSide > 0 ? bubble.width : 0) - width / 2
         : bubble.tailAt < 0 ? (bubble.width - width) / 2
                             : bubble.tailAt - width / 2
        y: bubble.pointsSide !== 0 ? bubble.sideTailY - height / 2 : (bubble.pointsUp ? 0 : bubble.height) - height / 2
        width: bubble.tailSize
        height: bubble.tailSize
        rotation: 45
        antialiasing: true
        color: Theme.text
    }
    // Drawn whole, so that no seam of the canvas's scale runs through it.
    Box {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.text
    }
    Caption {
        id: caption

        anchors.centerIn: parent
        width: bubble.maximumWidth - 2 * bubble.sidePadding
        color: Theme.surface
        font.pixelSize: Theme.fontSmall
        fontSizeMode: Text.FixedSize
        wrapMode: Text.Wrap
        maximumLineCount: bubble.lines
        lineHeightMode: bubble.lineSpacing > 0 ? Text.FixedHeight : Text.ProportionalHeight
        lineHeight: bubble.lineSpacing > 0 ? bubble.lineSpacing : 1
    }
}
