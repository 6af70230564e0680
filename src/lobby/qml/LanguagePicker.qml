pragma ComponentBehavior: Bound
import QtQuick
import Nimbra.Engine

// The look of a LanguageController. Each language is named in its own words.
Item {
    id: picker

    property int current
    readonly property list<string> names: ["English", "Indonesia", "中文", "ไทย", "Tiếng Việt", "Português"]

    implicitWidth: 230
    implicitHeight: Theme.controlHeight
    z: 50

    ActionButton {
        objectName: "languageButton"
        anchors.fill: parent
        rightPadding: 44
        radius: height / 2
        kind: ActionButton.Quiet
        iconName: "globe"
        text: picker.names[picker.current]

        Picture {
            objectName: "dropdownImage"
            anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
            width: 24
            height: 24
            name: "icons/down"
            tint: Theme.textMuted
        }
    }

    Panel {
        objectName: "languageButtons"
        y: picker.height + Theme.spacingSmall
        width: picker.width
        height: choices.height + 20
        visible: false

        TapShield {}
        Column {
            id: choices
            anchors.centerIn: parent
            spacing: 6

            Repeater {
                model: picker.names

                ActionButton {
                    required property int index
                    required property string modelData

                    objectName: "languageChoice" + index
                    width: picker.width - 20
                    height: 64
                    kind: ActionButton.Quiet
                    highlighted: index === picker.current
                    // Not while hidden: loading the fonts of all six would slow the start of the app.
                    text: visible ? modelData : ""
                }
            }
        }
    }
}
