import QtQuick
import Nimbra.Engine

// The look of a HandCardView.
Picture {
    objectName: "handCard"

    MouseArea { objectName: "touch"; anchors.fill: parent }
}
