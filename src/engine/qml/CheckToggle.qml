import QtQuick
import QtQuick.Templates as T
import Nimbra.Engine

// A check box with its caption. `framed` puts it on a plate, so that it can stand on the felt or among buttons.
T.CheckBox {
    id: control

    property bool framed: false

    implicitWidth: 260
    implicitHeight: Theme.controlHeight
    leftPadding: indicator.x + indicator.width + 12
    rightPadding: framed ? 12 : 0
    focusPolicy: Qt.NoFocus
    opacity: enabled ? 1 : Theme.disabledOpacity
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
    font.hintingPreference: Font.PreferNoHinting

    background: Rectangle {
        visible: control.framed
        radius: Theme.radius
        color: control.down ? Theme.surfaceSunken : Theme.surface
        border.width: 2
        border.color: control.checked ? Theme.gold : Theme.outline
    }

    indicator: Rectangle {
        x: control.framed ? 14 : 0
        y: (control.height - height) / 2
        width: 36
        height: 36
        radius: Theme.radiusSmall
        color: control.checked ? Theme.gold : Theme.surfaceSunken
        border.width: 2
        border.color: control.checked || control.down ? Theme.gold : Theme.textMuted

        Picture {
            anchors.fill: parent
            anchors.margins: 4
            visible: control.checked
            name: "icons/check"
            tint: Theme.textOnGold
        }
    }

    contentItem: Caption {
        text: control.text
        font: control.font
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.WordWrap
    }
}
