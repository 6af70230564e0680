import QtQuick
import Nimbra.Engine

// The bonus button and its dialog: a BonusChoice. Place the button with `buttonX` and `buttonY`.
Item {
    property real buttonX: 20
    property real buttonY: 84

    anchors.fill: parent
    z: 45

    ActionButton {
        objectName: "bonusButton"
        property bool armed: false
        x: parent.buttonX
        y: parent.buttonY
        z: 40
        width: 170
        height: Theme.controlHeight
        // Armed, the caption turns orange, so the face stays dark and an orange ring marks it.
        kind: ActionButton.Quiet
        iconName: "gift"
        captionName: "label"
        text: qsTr("^bonus")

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

        Caption { objectName: "bonusText"; width: parent.width; color: Theme.goldLight; font.pixelSize: Theme.fontTitle; font.bold: true }
        AmountSlider { objectName: "bonusSlider"; width: parent.width }
    }
}
