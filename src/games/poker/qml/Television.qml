import QtQuick
import Nimbra.Engine

// The board of winning hands, and its enlargement.
Item {
    component Screen: MouseArea {
        property alias isDetailed: artwork.isDetailed

        hoverEnabled: true

        Panel { anchors.fill: parent; radius: Theme.radius; border.color: Theme.goldDark }
        TelevisionArtwork { id: artwork; anchors.centerIn: parent; width: parent.width - 12 }
    }

    objectName: "television"

    Screen { objectName: "televisionScreen"; width: 130; height: 100 }
    Screen { objectName: "televisionPopUp"; width: 290; height: 290; visible: false; isDetailed: true }
}
