import QtQuick
import QtQuick.Templates as T
import Nimbra.Engine

// One currency server to choose.
T.Button {
    id: card

    property string coin
    property string chips
    property string detail
    property color accent

    implicitWidth: 350
    implicitHeight: 408
    focusPolicy: Qt.NoFocus
    scale: down ? 0.97 : 1

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusLarge
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.darker(card.accent, 1.5) }
            GradientStop { position: 0.72; color: Theme.surface }
        }
        Rim { border.color: Qt.lighter(card.accent, 1.2) }
    }
    Picture { x: 25; y: -10; width: 300; height: 300; name: "effects/glow"; opacity: 0.55 }
    Picture { x: 36; y: 116; width: 116; height: 116; name: card.chips }
    Picture { x: 198; y: 116; width: 116; height: 116; name: "chips/black_stack" }
    Picture { x: 95; y: 52; width: 160; height: 160; name: card.coin }
    Caption {
        x: 16; y: 266; width: card.width - 32; height: 52
        color: Theme.goldLight
        font { pixelSize: Theme.fontTitle; bold: true }
        text: card.text
    }
    Caption {
        x: 24; y: 324; width: card.width - 48; height: 76
        wrapMode: Text.Wrap
        verticalAlignment: Text.AlignTop
        color: Theme.textMuted
        text: card.detail
    }
}
