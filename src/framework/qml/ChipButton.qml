import QtQuick
import QtQuick.Templates as T
import Nimbra.Engine

// A chip to bet with; its text is the denomination. It glows while `checked` or `highlighted`.
T.Button {
    id: control

    // A picture of the group "chips", such as "red".
    property string colour: "red"

    implicitWidth: 80
    implicitHeight: 80
    padding: width * 0.19
    focusPolicy: Qt.NoFocus
    opacity: enabled ? 1 : Theme.disabledOpacity
    scale: down ? 0.94 : 1

    background: Item {
        Picture {
            anchors.fill: parent
            anchors.margins: -parent.width * 0.18
            visible: control.checked || control.highlighted
            name: "effects/halo"
        }
        Picture {
            anchors.fill: parent
            name: "chips/" + control.colour
        }
    }

    contentItem: Caption {
        text: control.text
        color: Theme.surfaceSunken
        font.pixelSize: control.width * 0.29
        font.bold: true
        minimumPixelSize: 10
    }
}
