import QtQuick
import Nimbra.Engine

// The cover over the player's own tiles or cards; the player drags it aside to peek under it. It turns over when the
// player swaps the tiles, without its mark.
Rectangle {
    z: 5
    radius: Theme.radius
    gradient: Gradient {
        GradientStop { position: 0; color: Qt.lighter(Theme.surfaceRaised, 1.12) }
        GradientStop { position: 1; color: Qt.darker(Theme.surfaceRaised, 1.22) }
    }
    border.color: Theme.goldLight
    border.width: 2

    Picture {
        objectName: "face"
        anchors.centerIn: parent
        width: Math.min(44, parent.width * 0.5)
        height: width
        name: "icons/eye"
    }
    MouseArea {
        objectName: "dragArea"
        anchors.fill: parent
    }
}
