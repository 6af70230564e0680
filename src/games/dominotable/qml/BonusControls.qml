import QtQuick
import Nimbra.Engine

// The bonus button and its dialog: a BonusChoice. Place the button with `buttonX` and `buttonY`; a table that needs
// most of the button's row for another control for a while sets `compact`, and the button keeps its place and its
// use as its picture alone. A table whose row is narrow at all times sets `stacked` instead: the button is always as
// narrow as its word, under its picture, so that the word and its armed colour always show: in the small text, or,
// where the row has the room, in `wordSize`, the button then as tall as a main action.
Item {
    id: controls

    property real buttonX: 20
    property real buttonY: 84
    property bool buttonShown: true
    property bool compact: false
    property bool stacked: false
    property int wordSize: Theme.fontSmall
    // Where the button ends on the right, for what follows it in a row, and how wide it is when not compact.
    readonly property real buttonRight: buttonX + button.width
    readonly property real buttonHeight: button.height
    readonly property real wideWidth: 170
    // How wide the stacked button is: its word and a margin on each side, or its picture's place, whichever is wider.
    // A table that chooses `wordSize` by its room reads both widths, in the small text and in the body's.
    readonly property real stackedWidth: wordSize > Theme.fontSmall ? stackedBodyWidth : stackedSmallWidth
    readonly property real stackedPadding: Theme.spacingSmall
    readonly property real stackedSmallWidth: Math.max(Theme.actionHeight - 8,
                                                       Math.ceil(word.advanceWidth) + 2 * stackedPadding)
    readonly property real stackedBodyWidth: Math.max(Theme.actionHeight - 8,
                                                      Math.ceil(bodyWord.advanceWidth) + 2 * stackedPadding)

    anchors.fill: parent
    z: 45

    ActionButton {
        id: button

        objectName: "bonusButton"
        property bool armed: false
        x: parent.buttonX
        y: parent.buttonY
        z: 40
        visible: parent.buttonShown
        width: controls.stacked ? controls.stackedWidth : controls.compact ? Theme.actionHeight : controls.wideWidth
        height: controls.stacked && controls.wordSize > Theme.fontSmall ? Theme.actionHeight : Theme.controlHeight
        horizontalPadding: controls.stacked ? controls.stackedPadding : Math.min(Theme.spacing, width / 12)
        iconAbove: controls.stacked
        font.pixelSize: controls.stacked ? controls.wordSize : Theme.fontBody
        // Armed, the caption turns orange, so the face stays dark and an orange ring marks it.
        kind: ActionButton.Quiet
        iconName: "gift"
        captionName: "label"
        text: parent.compact && !parent.stacked ? "" : qsTr("^bonus")

        Rectangle {
            anchors.fill: parent
            visible: parent.armed
            radius: Theme.radius
            color: "transparent"
            border.color: "#efa532"
            border.width: 3
        }
    }
    TextMetrics {
        id: word

        font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
        text: qsTr("^bonus")
    }
    TextMetrics {
        id: bodyWord

        font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
        text: qsTr("^bonus")
    }
    ModalDialog {
        objectName: "bonusDialog"
        z: 99
        title: qsTr("^bonus")
        buttons: [
            ActionButton { objectName: "bonusCancel"; width: 220; kind: ActionButton.Quiet; text: qsTr("^cancel") },
            ActionButton { objectName: "bonusConfirm"; width: 220; text: qsTr("^confirm") }
        ]

        Caption {
            objectName: "bonusText"
            width: parent.width
            color: Theme.goldLight
            font.pixelSize: Theme.fontTitle
            font.bold: true
        }
        AmountSlider { objectName: "bonusSlider"; width: parent.width }
    }
}
