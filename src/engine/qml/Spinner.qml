import QtQuick
import Nimbra.Engine

// Says that the app is waiting. It turns only while it can be seen.
Item {
    id: spinner

    implicitWidth: 72
    implicitHeight: 72

    Picture {
        anchors.fill: parent
        name: "effects/spinner"

        RotationAnimation on rotation {
            from: 0
            to: 360
            duration: 1000
            loops: Animation.Infinite
            running: spinner.visible
        }
    }
}
