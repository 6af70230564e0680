import QtQuick
import Nimbra.Engine
import Nimbra.Framework

Item {
    Backdrop {}

    Picture {
        x: 270
        y: 340
        width: 160
        height: 160
        name: "effects/glow"
        opacity: 0.3
        transform: Scale { origin { x: 80; y: 80 } xScale: 4; yScale: 4 }
    }
    Picture { x: 110; y: 56; width: 480; height: 120; name: "logos/nimbra" }
    Poster { x: 30; y: 186; scale: 0.66; rotation: -13; selected: false; poster: "games/DominoPlayer" }
    Poster { x: 340; y: 186; scale: 0.66; rotation: 13; selected: false; poster: "games/BigTwo" }
    Poster { x: 185; y: 166; scale: 0.78; poster: "games/Poker"; title: qsTr("^texas_poker") }
    Caption {
        x: 40; y: 592; width: 620; height: 76
        wrapMode: Text.Wrap
        color: Theme.textMuted
        font.pixelSize: Theme.fontLarge
        text: qsTr("^tagline")
    }

    Panel {
        id: panel

        x: 724; y: 92; width: 524; height: 564

        Column {
            objectName: "loginPage"
            x: 32; y: 24; width: 460
            spacing: Theme.spacing

            FormTitle { text: qsTr("^sign_in"); busy: !submit.enabled || !guest.enabled }
            TextEntry {
                objectName: "usernameInputField"
                width: parent.width; height: Theme.actionHeight
                iconName: "user"
                placeholderText: qsTr("^username")
                inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
            }
            TextEntry {
                objectName: "passwordInputField"
                width: parent.width; height: Theme.actionHeight
                iconName: "lock"
                placeholderText: qsTr("^password")
                echoMode: TextInput.Password
            }
            ActionButton { id: submit; objectName: "SubmitButton"; width: parent.width; text: qsTr("^sign_in") }
            ActionButton {
                id: guest
                objectName: "GuestLoginButton"
                width: parent.width
                kind: ActionButton.Quiet
                text: qsTr("^play_as_guest")
            }
            Divider { width: parent.width }
            Row {
                TextLink { objectName: "signUp"; text: qsTr("^create_account") }
                TextLink { objectName: "forgetPassword"; text: qsTr("^forgot_password") }
            }
        }

        Column {
            objectName: "forgotPasswordPage"
            x: 32; y: 24; width: 460
            spacing: Theme.spacing
            visible: false

            FormTitle { text: qsTr("^forgot_password"); busy: !sendEmail.enabled }
            Caption {
                width: parent.width; height: 150
                wrapMode: Text.Wrap
                color: Theme.textMuted
                text: qsTr("^forgot_password_hint")
            }
            TextEntry {
                objectName: "emailInputField"
                width: parent.width; height: Theme.actionHeight
                iconName: "mail"
                placeholderText: qsTr("^email")
                inputMethodHints: Qt.ImhEmailCharactersOnly
            }
            ActionButton {
                id: sendEmail
                objectName: "submitForgotPasswordButton"
                width: parent.width
                text: qsTr("^send")
            }
            ActionButton {
                objectName: "backToLoginButton"
                width: parent.width
                kind: ActionButton.Quiet
                text: qsTr("^back")
            }
        }
    }

    TextLink {
        id: privacy

        objectName: "privacyButton"
        x: 724
        y: 664
        width: 290
        color: Theme.textMuted
        text: qsTr("^privacy_policy")
    }
    LanguagePicker { objectName: "language"; x: 1018; y: 16 }
    // The version ends where the panel ends, on the privacy link's line.
    VersionCheck {
        objectName: "versionCheck"
        versionRight: panel.x + panel.width
        versionMiddle: privacy.y + privacy.height / 2
    }
    CreateUsernameDialog { objectName: "createUsernameDialog" }
    MessageDialog { objectName: "dialogBox" }
}
