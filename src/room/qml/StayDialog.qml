import QtQuick
import Nimbra.Engine

// Asks an idle player whether they stay.
ModalDialog {
    id: dialog

    buttons: [
        ActionButton { objectName: "toLobbyButton"; width: 280; kind: ActionButton.Quiet; text: qsTr("^to_lobby") },
        ActionButton { objectName: "stayButton"; width: 280; text: qsTr("^continue") }
    ]

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 72
        height: 72
        name: "icons/clock"
        tint: Theme.gold
    }
    Caption {
        objectName: "stayText"
        width: dialog.contentWidth
        height: 90
        wrapMode: Text.Wrap
        font.pixelSize: Theme.fontLarge
    }
}
