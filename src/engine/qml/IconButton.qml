import QtQuick
import QtQuick.Templates as T
import Nimbra.Engine

// A round button that shows one icon. With `flat` it has no disc until it is pressed; `highlighted` makes it gold.
T.Button {
    id: control

    // A picture of the group "icons", such as "menu".
    property string iconName
    // The objectName of the icon, for code that changes the picture.
    property alias pictureName: glyph.objectName
    readonly property bool golden: checked || highlighted

    implicitWidth: Theme.controlHeight
    implicitHeight: Theme.controlHeight
    padding: width * 0.22
    focusPolicy: Qt.NoFocus
    opacity: enabled ? 1 : Theme.disabledOpacity

    background: Rectangle {
        visible: !control.flat || control.down
        radius: height / 2
        color: Qt.darker(control.golden ? Theme.gold : Theme.surfaceRaised, control.down ? 1.4 : 1)
        border.width: 2
        border.color: control.golden ? Theme.goldLight : Theme.outline
    }

    Picture {
        id: glyph

        anchors.fill: parent
        anchors.margins: control.padding
        name: control.iconName ? "icons/" + control.iconName : ""
        tint: control.golden && !control.flat ? Theme.textOnGold : Theme.text
        scale: control.down ? 0.9 : 1
    }
}
