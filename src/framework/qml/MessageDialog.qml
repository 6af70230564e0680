import QtQuick
import Nimbra.Engine

// A message and an OK button. A long message shrinks rather than push the button off the screen.
ModalDialog {
    id: dialog

    property alias message: messageText.text

    // Above the dialog that it may be about.
    z: 110

    Caption {
        id: messageText

        objectName: "messageText"
        width: dialog.contentWidth
        height: 170
        wrapMode: Text.Wrap
        font.pixelSize: Theme.fontLarge
    }

    buttons: ActionButton {
        objectName: "okButton"
        text: qsTr("^ok")
    }
}
