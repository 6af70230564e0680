import QtQuick
import QtQuick.Templates as T
import Nimbra.Engine

// A chip to bet with; its text is the denomination. It glows while `checked` or `highlighted`.
T.Button {
    id: control

    // A picture of the group "chips", such as "red".
    property string colour: "red"
    // How far the denomination keeps from the edge, as a share of the width: less lets a long one be larger.
    property real inset: 0.19
    // How large the denomination is drawn where it fits; a longer one shrinks to fit.
    property real faceSize: width * 0.3
    // How much larger than the chip its glow is drawn.
    property real glowScale: 1.36

    implicitWidth: 80
    implicitHeight: 80
    focusPolicy: Qt.NoFocus
    opacity: enabled ? 1 : Theme.disabledOpacity
    scale: down ? 0.94 : 1

    background: Picture {
        scale: control.glowScale
        visible: control.checked || control.highlighted
        name: "effects/halo"
    }

    contentItem: Chip {
        colour: control.colour
        text: control.text
        inset: control.inset
        faceSize: control.faceSize
    }
}
