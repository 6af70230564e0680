import QtQuick
import QtQuick.Shapes
import Nimbra.Engine

// An arc that runs clockwise from the top, over the share `fill` of a full circle, or of what is left of it where
// the ring stands open at its top.
Item {
    id: ring

    property real fill: 1
    // In degrees, the part of the circle left out at its top, half on each side: where the ring passes under
    // something that lies over its upper part, it ends short of it.
    property real opening: 0
    property color color: Theme.gold
    property real thickness: 6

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
            strokeColor: ring.color
            strokeWidth: ring.thickness
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap

            PathAngleArc {
                centerX: ring.width / 2
                centerY: ring.height / 2
                radiusX: (ring.width - ring.thickness) / 2
                radiusY: (ring.height - ring.thickness) / 2
                startAngle: -90 + ring.opening / 2
                sweepAngle: (360 - ring.opening) * Math.min(ring.fill, 1)
            }
        }
    }
}
