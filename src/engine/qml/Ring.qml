import QtQuick
import QtQuick.Shapes
import Nimbra.Engine

// An arc that runs clockwise from the top, over the share `fill` of a full circle; or, with `corner` set, the
// same share of a rounded rectangle's edge, from the middle of its top, for a ring that goes round something wider
// than tall.
Item {
    id: ring

    property real fill: 1
    property color color: Theme.gold
    property real thickness: 6
    // The rounding of a rectangular ring at its stroke's middle; a round ring while it is below 0.
    property real corner: -1

    readonly property bool circle: corner < 0
    readonly property real shownFill: Math.min(ring.fill, 1)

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
            strokeColor: ring.circle ? ring.color : "transparent"
            strokeWidth: ring.thickness
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap

            PathAngleArc {
                centerX: ring.width / 2
                centerY: ring.height / 2
                radiusX: (ring.width - ring.thickness) / 2
                radiusY: (ring.height - ring.thickness) / 2
                startAngle: -90
                sweepAngle: ring.circle ? 360 * ring.shownFill : 0
            }
        }
        // The edge from the top's middle, clockwise, drawn as one dash as long as the share to show. Each path stands
        // still while the other draws, so that a round ring's frames cost what they did.
        ShapePath {
            id: edge

            readonly property real left: ring.thickness / 2
            readonly property real top: ring.thickness / 2
            readonly property real right: ring.width - ring.thickness / 2
            readonly property real bottom: ring.height - ring.thickness / 2
            readonly property real r: Math.max(0, Math.min(ring.corner, (right - left) / 2, (bottom - top) / 2))
            readonly property real length: 2 * (right - left - 2 * r) + 2 * (bottom - top - 2 * r) + 2 * Math.PI * r

            strokeColor: ring.circle ? "transparent" : ring.color
            strokeWidth: ring.thickness
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            strokeStyle: ShapePath.DashLine
            dashPattern: ring.circle ? [1, 1]
                                     : [Math.max(0.001, edge.length * ring.shownFill / ring.thickness),
                                        (edge.length + 1) / ring.thickness]
            startX: ring.width / 2
            startY: edge.top

            PathLine { x: edge.right - edge.r; y: edge.top }
            PathArc { x: edge.right; y: edge.top + edge.r; radiusX: edge.r; radiusY: edge.r }
            PathLine { x: edge.right; y: edge.bottom - edge.r }
            PathArc { x: edge.right - edge.r; y: edge.bottom; radiusX: edge.r; radiusY: edge.r }
            PathLine { x: edge.left + edge.r; y: edge.bottom }
            PathArc { x: edge.left; y: edge.bottom - edge.r; radiusX: edge.r; radiusY: edge.r }
            PathLine { x: edge.left; y: edge.top + edge.r }
            PathArc { x: edge.left + edge.r; y: edge.top; radiusX: edge.r; radiusY: edge.r }
            PathLine { x: ring.width / 2; y: edge.top }
        }
    }
}
