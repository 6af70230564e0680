import QtQuick
import QtQuick.Templates as T
import Nimbra.Engine

// An empty seat that invites the player to sit down. Its caption is optional.
T.Button {
    id: control

    property string iconName: "plus"

    // A list over the table covers it whole or not at all.
    Tag.name: "keptWhole"

    implicitWidth: 92
    implicitHeight: 92
    focusPolicy: Qt.NoFocus
    opacity: enabled ? 1 : Theme.disabledOpacity

    background: Rectangle {
        radius: height / 2
        color: control.down ? Theme.surfaceRaised : Theme.surfaceSunken
        border.width: 2
        border.color: Theme.goldDark
    }

    contentItem: Item {
        Picture {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: control.text ? -15 : 0
            width: control.text ? 32 : 44
            height: width
            name: "icons/" + control.iconName
            tint: Theme.gold
        }
        Caption {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 15
            width: parent.width - 20
            text: control.text
            font.pixelSize: Theme.fontSmall
            font.bold: true
        }
    }
}
