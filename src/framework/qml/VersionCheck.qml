import QtQuick
import Nimbra.Engine

// The look of a GameVersion: the version, by default in the bottom right corner, and the offer of a new one. It fills
// the scene.
Item {
    id: check

    // Where the version's right end and the middle of its line stand, so that a scene can set it in its own column.
    property real versionRight: width - Theme.spacing
    property real versionMiddle: height - Theme.spacing - version.height / 2

    anchors.fill: parent
    z: dialog.visible ? dialog.z : 0

    Caption {
        id: version

        objectName: "versionText"
        x: check.versionRight - width
        y: check.versionMiddle - height / 2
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
