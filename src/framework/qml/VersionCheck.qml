import QtQuick
import Nimbra.Engine

// The look of a GameVersion: the version in the bottom right corner, and the offer of a new one. It fills the scene.
Item {
    anchors.fill: parent
    z: dialog.visible ? dialog.z : 0

    Caption {
        objectName: "versionText"
        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.spacing }
        color: Theme.textMuted
        font.pixelSize: Theme.fontSmall
    }

    ModalDialog {
        id: dialog

        objectName: "dialogBoxGameVersion"
        title: qsTr("^new_version")
        closeName: "laterButton"

        Caption {
            width: dialog.contentWidth
            height: 110
            wrapMode: Text.Wrap
            text: qsTr("^new_version_available")
        }

        buttons: ActionButton {
            objectName: "downloadButton"
            text: qsTr("^download")
        }
    }
}
