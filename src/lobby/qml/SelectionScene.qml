import QtQuick
import Nimbra.Engine
import Nimbra.Framework

Item {
    Backdrop {}

    Item {
        objectName: "allServer"
        anchors.fill: parent

        Picture { x: 24; y: 14; width: 288; height: 72; name: "logos/nimbra" }
        Caption {
            y: 122; width: parent.width; height: 56
            font { pixelSize: Theme.fontTitle; bold: true }
            text: qsTr("^choose_server")
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 216
            spacing: 36

            ServerCard {
                objectName: "playForFunServer"
                text: qsTr("^server_casual"); detail: qsTr("^server_casual_detail")
                coin: "chips/coin_casual"; chips: "chips/purple_stack"; accent: Theme.special
            }
            ServerCard {
                objectName: "idrServer"
                text: qsTr("^server_global"); detail: qsTr("^server_global_detail")
                coin: "chips/coin"; chips: "chips/red_stack"; accent: Theme.danger
            }
            ServerCard {
                objectName: "usdServer"
                text: qsTr("^server_usd"); detail: qsTr("^server_usd_detail")
                coin: "chips/coin_usd"; chips: "chips/green_stack"; accent: Theme.positive
            }
        }
    }

    Item {
        objectName: "allGames"
        anchors.fill: parent

        Picture { x: 300; y: 10; width: 680; height: 680; name: "effects/glow"; opacity: 0.4 }
        Place {
            objectName: "gameViewRoot"
            cy: 12

            Place { objectName: "slot0"; cx: -524; width: 186 }
            Place { objectName: "slot1"; cx: -394; width: 228 }
            Place { objectName: "slot2"; cx: -222; width: 278 }
            Place { objectName: "slot3"; width: 348 }
            Place { objectName: "slot4"; cx: 222; width: 278 }
            Place { objectName: "slot5"; cx: 394; width: 228 }
            Place { objectName: "slot6"; cx: 524; width: 186 }
        }
        Template {
            objectName: "gameViewTemplate"

            MouseArea {
                property alias poster: face.poster
                property alias title: face.title
                property alias selected: face.selected
                property alias side: face.side

                width: 348
                height: 464
                Poster { id: face; anchors.fill: parent }
            }
        }
        IconButton { objectName: "buttonPrevious"; x: 370; y: 612; width: 80; height: 80; iconName: "left" }
        IconButton { objectName: "buttonNext"; x: 830; y: 612; width: 80; height: 80; iconName: "right" }
    }

    ActionButton {
        objectName: "enterButton"
        x: 474
        y: 612
        width: 332
        height: 80
        iconName: "play"
        text: qsTr("^play")
    }
    IconButton { objectName: "backButton"; x: 16; y: 20; iconName: "back" }
    Picture { objectName: "nimbraLogo"; x: 92; y: 14; width: 288; height: 72 }

    Row {
        anchors { right: parent.right; top: parent.top; rightMargin: 16; topMargin: 14 }
        spacing: 12
        z: 50

        AccountPlate { objectName: "account" }
        LanguagePicker { objectName: "language"; y: 6 }
        IconButton { objectName: "tutorialButton"; y: 6; iconName: "help" }
        IconButton { objectName: "signOutButton"; y: 6; iconName: "exit" }
    }

    ModalDialog {
        id: signOut
        objectName: "signOutDialog"
        title: qsTr("^sign_out")

        Caption {
            width: signOut.contentWidth
            height: 90
            wrapMode: Text.Wrap
            font.pixelSize: Theme.fontLarge
            text: qsTr("^sign_out_question")
        }
        buttons: [
            ActionButton { objectName: "cancelSignOutButton"; kind: ActionButton.Quiet; text: qsTr("^cancel") },
            ActionButton { objectName: "confirmSignOutButton"; text: qsTr("^sign_out") }
        ]
    }
    ModalDialog {
        id: password
        objectName: "passwordDialog"
        title: qsTr("^private_poker")
        closeName: "closePasswordButton"

        Caption {
            width: password.contentWidth
            height: 60
            wrapMode: Text.Wrap
            color: Theme.textMuted
            text: qsTr("^private_password_hint")
        }
        TextEntry {
            objectName: "passwordInputField"
            width: password.contentWidth; height: Theme.actionHeight
            iconName: "lock"
            placeholderText: qsTr("^password")
            echoMode: TextInput.Password
        }
        buttons: ActionButton { objectName: "ButtonCheckPassword"; text: qsTr("^confirm") }
    }
    MessageDialog { objectName: "dialogBox" }
}
