import QtQuick
import Nimbra.Engine

ModalDialog {
    id: dialog

    title: qsTr("^choose_username")

    Caption {
        width: dialog.contentWidth
        height: 70
        wrapMode: Text.Wrap
        color: Theme.textMuted
        text: qsTr("^choose_username_hint")
    }
    TextEntry {
        objectName: "fakeUsernameInputField"
        width: dialog.contentWidth
        height: Theme.actionHeight
        iconName: "user"
        placeholderText: qsTr("^username")
        inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
    }

    buttons: ActionButton { objectName: "submitCreateUsername"; text: qsTr("^confirm") }
}
