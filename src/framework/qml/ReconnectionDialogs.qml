import QtQuick
import Nimbra.Engine

// What GameClientEntry shows while a lost table is being reached again. Every table scene holds one, as a child of
// its root.
Item {
    anchors.fill: parent
    z: 200

    ModalDialog {
        id: waiting

        objectName: "reconnectingDialog"
        panelWidth: 560

        Spinner { anchors.horizontalCenter: parent.horizontalCenter }
        Caption {
            width: waiting.contentWidth
            text: qsTr("^reconnecting")
            font.pixelSize: Theme.fontLarge
            wrapMode: Text.Wrap
        }
    }

    ModalDialog {
        id: failed

        objectName: "reconnectFailedDialog"
        title: qsTr("^connection_lost")
        buttons: ActionButton {
            objectName: "reconnectFailedButton"
            width: 320
            text: qsTr("^to_lobby")
        }

        Caption {
            width: failed.contentWidth
            text: qsTr("^reconnect_failed")
            wrapMode: Text.Wrap
        }
    }
}
