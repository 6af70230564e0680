import QtQuick
import Nimbra.Engine

// The border of a Rectangle that has a gradient. The software renderer leaves a seam inside such a one's own border.
Rectangle {
    anchors.fill: parent
    radius: (parent as Rectangle).radius
    color: "transparent"
    border.width: 2
    border.color: Theme.outline
}
