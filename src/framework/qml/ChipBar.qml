pragma ComponentBehavior: Bound
import QtQuick
import Nimbra.Engine

// The bar where the player stakes chips, one look at every table that has one. On one panel as tall as the bottom
// band: the table's chips in one row, least first; the bet being built, where the table shows it there; its buttons,
// clear and then repeat; and last its repeat toggle, its caption on one line. It stands at the band's right end, where
// the actions stand at the tables without it, and code shows or hides it whole. A table names only the parts it has,
// by the names its code looks for.
Panel {
    id: bar

    // The chips' objectNames, least first, and the picture of the group "chips" that each wears. Code that gives a
    // chip a `face` picks its picture from `faceColours` instead.
    property list<string> chipNames
    property list<string> chipColours
    property list<string> faceColours
    // Whether the chips show from the start, or only as code shows those that the room has.
    property bool chipsShown: true
    // The bet being built: the word over it and the amount.
    property string totalName
    property string totalWordName
    property string clearName: "clearBetButton"
    property string repeatName
    // The repeat toggle. Where code flips it by a click and shows its mark itself, the mark's name: the toggle then
    // reads checked exactly while code shows the mark.
    property string toggleName
    property string toggleMarkName

    // A chip as large as a main action, its denomination as large as the body text where it fits.
    readonly property real chipSize: Theme.actionHeight
    readonly property real padding: 8

    width: content.width + 2 * padding
    height: chipSize + 2 * padding
    radius: Theme.radius
    color: Theme.shade
    border.color: Theme.outline

    TapShield {}

    Row {
        id: content

        x: bar.padding
        anchors.verticalCenter: parent.verticalCenter
        // A clear space between the chips, the total, the buttons and the toggle, so that no tap meant for one
        // lands on the next.
        spacing: Theme.spacing

        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4

            Repeater {
                model: bar.chipNames

                ChipButton {
                    required property int index
                    required property string modelData
                    property int face: -1

                    objectName: modelData
                    width: bar.chipSize
                    height: bar.chipSize
                    visible: bar.chipsShown
                    inset: 0.14
                    faceSize: Theme.fontBody
                    colour: face >= 0 && bar.faceColours.length > 0
                        ? bar.faceColours[Math.min(face, bar.faceColours.length - 1)]
                        : bar.chipColours.length > 0 ? bar.chipColours[index % bar.chipColours.length] : "red"
                }
            }
        }
        // The word over the total in the small text, each line as high as its font's, the Chinese and Thai fonts'
        // taller ones too, so that neither is shrunk to fit.
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: 124
            visible: bar.totalName !== ""

            Caption {
                objectName: bar.totalWordName
                width: parent.width
                height: 32
                color: Theme.textMuted
                font.pixelSize: Theme.fontSmall
                text: qsTr("^bet")
            }
            Caption {
                objectName: bar.totalName
                width: parent.width
                height: 40
                color: Theme.goldLight
                font { pixelSize: Theme.fontLarge; bold: true }
                text: "0"
            }
        }
        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.spacingSmall

            IconButton {
                objectName: bar.clearName
                width: bar.chipSize
                height: bar.chipSize
                iconName: "trash"
            }
            IconButton {
                objectName: bar.repeatName
                width: bar.chipSize
                height: bar.chipSize
                visible: bar.repeatName !== ""
                iconName: "repeat"
            }
        }
        // Code sets whether the toggle shows as the bar opens, so that nothing on the bar moves while it is open.
        CheckToggle {
            objectName: bar.toggleName
            anchors.verticalCenter: parent.verticalCenter
            width: leftPadding + implicitContentWidth + rightPadding + 2
            height: bar.chipSize
            visible: bar.toggleName !== ""
            checkable: bar.toggleMarkName === ""
            framed: true
            font.pixelSize: Theme.fontSmall
            text: qsTr("^auto_bet")

            Item { id: mark; objectName: bar.toggleMarkName; visible: false }
            Binding on checked {
                when: bar.toggleMarkName !== ""
                value: mark.visible
            }
        }
    }
}
