import QtQuick

// Fills its parent and keeps taps from whatever lies beneath it.
MouseArea {
    anchors.fill: parent
    acceptedButtons: Qt.AllButtons
    preventStealing: true
}
