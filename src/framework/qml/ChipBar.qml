pragma ComponentBehavior: Bound
import QtQuick
import Nimbra.Engine

// The bar where the player stakes chips, one look at every table that has one. On one panel as tall as the bottom
// band: first its repeat toggle, its caption on one line where the table leaves it the room, or its box alone where
// it shares the band with more; then the table's chips in one row, least first; the bet being built, where the table
// shows it there; and its buttons, clear and then repeat. It stands with its right end at the band's right end, where
// the actions stand at the tables without it, and code shows or hides it whole. Where the toggle comes and goes, the
// bar grows and shrinks leftwards, so that the chips and the buttons keep their places under the player's finger. A
// table names only the parts it has, by the names its code looks for.
Item {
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
    // The widest the toggle may stand. A table whose bar would leave too little room before it sets less, and the
    // caption then runs to a second line, at the same size, rather than past it.
    property real toggleMostWidth: Infinity
    // Where the bar shares the band with more than its own, the toggle may draw its box alone, its caption hidden.
    property bool toggleCaptioned: true

    // A chip as large as a main action. Every denomination is drawn at one size, the small text's, at which the
    // longest that the tables show ("500K", "1000") fits on the chip's inner disc, clear of the stripes round it.
    readonly property real chipSize: Theme.actionHeight
    readonly property real faceSize: Theme.fontSmall
    readonly property real padding: 8

    // How wide the bar stands with `chips` of its chips and every other part that it has, its toggle with its caption
    // or without, whichever of them show now: a table that lays out what stands before the bar keeps it clear of the
    // bar at its widest.
    function widthWith(chips: int, captioned: bool): real {
        const buttons = (totalName !== "" ? total.width + Theme.spacingSmall : 0) + chipSize
            + (repeatName !== "" ? Theme.spacingSmall + chipSize : 0);
        const before = toggleName !== "" ? toggleWidth(captioned) + Theme.spacing : 0;
        return 2 * padding + before + chips * chipSize + Math.max(chips - 1, 0) * 4 + content.spacing + buttons;
    }
    // The toggle's box alone is framed as far on its right as on its left.
    function toggleWidth(captioned: bool): real {
        return captioned ? Math.min(toggleMostWidth, toggle.leftPadding + toggle.implicitContentWidth
            + toggle.rightPadding + 2) : 2 * toggle.indicator.x + toggle.indicator.width;
    }

    width: content.width + 2 * padding
    height: chipSize + 2 * padding

    // The panel is drawn round what shows.
    Rectangle {
        objectName: "chipBarFrame"
        width: parent.width
        height: parent.height
        radius: Theme.radius
        color: Theme.shade
        border.width: 2
        border.color: Theme.outline

        TapShield {}
    }

    Row {
        id: content

        x: bar.padding
        anchors.verticalCenter: parent.verticalCenter
        // A clear space after the chips, so that no tap meant for the last lands on what follows.
        spacing: Theme.spacing

        // The toggle, where it shows, as clear of the first chip as the buttons are of the last.
        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.spacing

            CheckToggle {
                id: toggle

                objectName: bar.toggleName
                anchors.verticalCenter: parent.verticalCenter
                width: bar.toggleWidth(bar.toggleCaptioned)
                height: bar.chipSize
                visible: bar.toggleName !== ""
                checkable: bar.toggleMarkName === ""
                framed: true
                font.pixelSize: Theme.fontSmall
                text: qsTr("^auto_bet")

                Item { id: mark; objectName: bar.toggleMarkName; visible: false }
                Binding {
                    target: toggle.contentItem
                    property: "visible"
                    value: bar.toggleCaptioned
                }
                Binding on checked {
                    when: bar.toggleMarkName !== ""
                    value: mark.visible
                }
            }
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
                        // The widest box whose text, at the faces' size, stays on the chip's inner disc.
                        inset: 0.15
                        faceSize: bar.faceSize
                        // A chosen chip's glow as tall as the panel, and so on it.
                        glowScale: bar.height / bar.chipSize
                        colour: face >= 0 && bar.faceColours.length > 0
                            ? bar.faceColours[Math.min(face, bar.faceColours.length - 1)]
                            : bar.chipColours.length > 0 ? bar.chipColours[index % bar.chipColours.length] : "red"
                    }
                }
            }
        }
        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.spacingSmall

            // The word over the total in the small text, each line as high as its font's, the Chinese and Thai
            // fonts' taller ones too, so that neither is shrunk to fit.
            Column {
                id: total

                anchors.verticalCenter: parent.verticalCenter
                width: 104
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
            IconButton {
                objectName: bar.clearName
                anchors.verticalCenter: parent.verticalCenter
                width: bar.chipSize
                height: bar.chipSize
                iconName: "trash"
            }
            IconButton {
                objectName: bar.repeatName
                anchors.verticalCenter: parent.verticalCenter
                width: bar.chipSize
                height: bar.chipSize
                visible: bar.repeatName !== ""
                iconName: "repeat"
            }
        }
    }
}
