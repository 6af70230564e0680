import QtQuick
import QtQuick.Templates as T
import Nimbra.Engine

// A button that is one picture, which code changes as the pointer comes over it, presses it and leaves.
T.Button {
    implicitWidth: Theme.controlHeight
    implicitHeight: Theme.controlHeight
    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    padding: 0
    background: null

    contentItem: Picture { objectName: "image"; stretch: true }
}
