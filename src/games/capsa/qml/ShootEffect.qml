import QtQuick
import Nimbra.Engine
import Nimbra.Framework

// The parts of a Shoot, which places and moves them. It lies under the seats: the ribbon in the shooting seat's status
// slot, the hit behind the target's plate.
Item {
    id: effect

    objectName: "shoot"

    Banner { objectName: "shootBanner"; width: 148; height: 36; text: qsTr("^capsa_shoot") }
    Rectangle {
        objectName: "sight"
        width: 110
        height: 110
        radius: 55
        color: Qt.alpha(Theme.danger, 0.3)
        border { width: 6; color: Theme.textLoss }

        Rectangle { anchors.centerIn: parent; width: 140; height: 4; color: Theme.textLoss }
        Rectangle { anchors.centerIn: parent; width: 4; height: 140; color: Theme.textLoss }
    }
    // Centred on the target, but never past the canvas's side: a seat at the edge has its burst a little inward.
    Picture {
        id: hit

        readonly property real edgeGap: 12

        objectName: "hit"
        width: 240
        height: 240
        visible: false
        scale: 0.3
        name: "effects/burst"
        transform: Translate {
            x: Math.max(0, hit.edgeGap - hit.x) - Math.max(0, hit.x + hit.width + hit.edgeGap - effect.parent.width)
        }
    }
}
