import QtQuick
import Nimbra.Engine
import Nimbra.Framework

// The parts of a Shoot, which places and moves them.
Item {
    objectName: "shoot"
    z: 46

    Banner { objectName: "shootBanner"; width: 164; height: 44; text: qsTr("^capsa_shoot") }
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
    Picture { objectName: "hit"; width: 240; height: 240; visible: false; scale: 0.3; name: "effects/burst" }
}
