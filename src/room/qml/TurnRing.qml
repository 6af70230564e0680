import QtQuick
import Nimbra.Engine

// The ring of a turn. Code drains and colours it; it pulses in the state "Blink".
Ring {
    id: ring

    property real pulse

    fill: 0
    thickness: 7
    opacity: state === "Blink" ? pulse : 1
    states: [
        State { name: "Stop" },
        State { name: "Blink" }
    ]

    SequentialAnimation on pulse {
        running: ring.visible && ring.fill > 0 && ring.state === "Blink"
        loops: Animation.Infinite

        NumberAnimation { from: 1; to: 0.25; duration: 220 }
        NumberAnimation { from: 0.25; to: 1; duration: 220 }
    }
}
