import QtQuick
import Nimbra.Engine

// The bonus button and its dialog: a BonusChoice. Place the button with `buttonX` and `buttonY`; a table that needs
// most of the button's row for another control for a while sets `compact`, and the button keeps its place and its
// use as its picture alone.
Item {
    property real buttonX: 20
    property real buttonY: 84
    property bool buttonShown: true
    property bool compact: false
    // Where the button ends on the right, for what follows it in a row, and how wide it is when not compact.
    readonly property real buttonRight: buttonX + button.width
    readonly property real wideWidth: 170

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
        width: parent.compact ? Theme.actionHeight : parent.wideWidth
        height: Theme.controlHeight
        // Armed, the caption turns orange, so the face stays dark and an orange ring marks it.
        kind: ActionButton.Quiet
        iconName: "gift"
        captionName: "label"
        text: parent.compact ? "" : qsTr("^bonus")

        Rectangle {
            anchors.fill: parent
            visible: parent.armed
            radius: Theme.radius
            color: "transparent"
            border.color: "#efa532"
            border.width: 3
        }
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
