import QtQuick
import QtQuick.Shapes
import Nimbra.Engine

// An arc that runs clockwise from the top, over the share `fill` of a full circle; or, with `cornerRadius`, the same
// sweep round a rounded rectangle, the item's box.
Item {
    id: ring

    property real fill: 1
    property color color: Theme.gold
    property real thickness: 6
    // Negative for a circle; otherwise the rectangle's corners, at the stroke's outer edge.
    property real cornerRadius: -1
    readonly property bool framed: cornerRadius >= 0

    implicitWidth: 88
    implicitHeight: 88

    Shape {
        anchors.fill: parent
        visible: ring.fill > 0
        // A graphics card draws a Shape with jagged edges unless it is multisampled.
        layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
        layer.samples: 4
        layer.smooth: true

        ShapePath {
            strokeColor: ring.framed ? "transparent" : ring.color
            strokeWidth: ring.thickness
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap

            PathAngleArc {
                centerX: ring.width / 2
                centerY: ring.height / 2
                radiusX: (ring.width - ring.thickness) / 2
                radiusY: (ring.height - ring.thickness) / 2
                startAngle: -90
                sweepAngle: ring.framed ? 0 : 360 * Math.min(ring.fill, 1)
            }
        }
        // The frame's middle line, from the top's middle clockwise and back; one dash of it, in strokes, shows the
        // share.
        ShapePath {
            id: frame

            readonly property real inset: ring.thickness / 2
            readonly property real corner: Math.max(0, Math.min(ring.cornerRadius - inset, ring.width / 2 - inset,
                                                                ring.height / 2 - inset))
            readonly property real right: ring.width - inset
            readonly property real bottom: ring.height - inset
            readonly property real length: 2 * (ring.width + ring.height - 4 * inset - 4 * corner)
                                           + 2 * Math.PI * corner

            strokeColor: ring.framed ? ring.color : "transparent"
            strokeWidth: ring.thickness
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            strokeStyle: ShapePath.DashLine
            dashPattern: [frame.length * Math.min(ring.fill, 1) / ring.thickness, frame.length / ring.thickness + 1]
            startX: ring.width / 2
            startY: frame.inset

            PathLine { x: frame.right - frame.corner; y: frame.inset }
            PathArc { x: frame.right; y: frame.inset + frame.corner; radiusX: frame.corner; radiusY: frame.corner }
            PathLine { x: frame.right; y: frame.bottom - frame.corner }
            PathArc { x: frame.right - frame.corner; y: frame.bottom; radiusX: frame.corner; radiusY: frame.corner }
            PathLine { x: frame.inset + frame.corner; y: frame.bottom }
            PathArc { x: frame.inset; y: frame.bottom - frame.corner; radiusX: frame.corner; radiusY: frame.corner }
            PathLine { x: frame.inset; y: frame.inset + frame.corner }
            PathArc { x: frame.inset + frame.corner; y: frame.inset; radiusX: frame.corner; radiusY: frame.corner }
            PathLine { x: ring.width / 2; y: frame.inset }
        }
    }
}
