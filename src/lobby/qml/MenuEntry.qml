import QtQuick
import QtQuick.Templates as T
import Nimbra.Engine

// One line of the lobby's menu.
T.Button {
    id: entry

    property string iconName
    property color color: Theme.text

    implicitWidth: 404
    implicitHeight: 66
    focusPolicy: Qt.NoFocus

    background: Rectangle { radius: Theme.radius; color: Theme.surfaceRaised; visible: entry.down }
    Picture { x: 20; y: 16; width: 34; height: 34; name: "icons/" + entry.iconName; tint: Theme.gold }
    Caption {
        x: 74
        width: entry.width - 84
        height: entry.height
        horizontalAlignment: Text.AlignLeft
        color: entry.color
        text: entry.text
    }
}
