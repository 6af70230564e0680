pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Nimbra.Engine

// A one-line field with a placeholder, and optionally an icon before it.
T.TextField {
    id: control

    // A picture of the group "icons", such as "user".
    property string iconName

    implicitWidth: 400
    implicitHeight: 64
    leftPadding: iconName ? 62 : 18
    rightPadding: 18
    verticalAlignment: TextInput.AlignVCenter
    passwordCharacter: "•"
    color: Theme.text
    placeholderTextColor: Theme.textMuted
    selectionColor: Theme.gold
    selectedTextColor: Theme.textOnGold
    opacity: enabled ? 1 : Theme.disabledOpacity
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
    font.hintingPreference: Font.PreferNoHinting

    // A steady caret: a blinking one would keep the screen drawing while nothing happens.
    cursorDelegate: Rectangle {
        width: 2
        color: Theme.gold
        visible: control.activeFocus && !control.readOnly
    }

    background: Rectangle {
        radius: Theme.radius
        color: Theme.surfaceSunken
        border.width: 2
        border.color: control.activeFocus && !control.readOnly ? Theme.gold : Theme.outline

        Picture {
            x: 18
            anchors.verticalCenter: parent.verticalCenter
            width: 30
            height: 30
            name: control.iconName ? "icons/" + control.iconName : ""
            visible: control.iconName !== ""
            tint: control.activeFocus ? Theme.gold : Theme.textMuted
        }
        Caption {
            anchors.fill: parent
            anchors.leftMargin: control.leftPadding
            anchors.rightMargin: control.rightPadding
            visible: control.length === 0 && control.preeditText === ""
            text: control.placeholderText
            color: control.placeholderTextColor
            font: control.font
            horizontalAlignment: control.horizontalAlignment
        }
    }
}
