import QtQuick

// Covers the whole screen, also what lies beyond the canvas. Its parent must be centred on the canvas.
Item {
    readonly property real canvasScale: Math.max(0.01, Math.min(Window.width / 1280, Window.height / 720))

    anchors.centerIn: parent
    anchors.alignWhenCentered: false
    width: Math.max(1280, Window.width / canvasScale)
    height: Math.max(720, Window.height / canvasScale)
}
