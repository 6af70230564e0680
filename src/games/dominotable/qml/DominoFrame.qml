import QtQuick
import Nimbra.Engine
import Nimbra.Framework
import Nimbra.Room

// The frame of every domino and banker table: the top bar, the account, chat, the ticker, the money dialogs, the
// messages and the loading cover. A game adds its seats, pots and controls at a `z` below 50.
TableScene {
    id: frame

    room: "wine"
    cloth: "red"
    feltWidth: 1250
    feltHeight: 600
    feltY: -8

    leftTools: [
        Item {
            width: 170
            height: Theme.controlHeight

            ActionButton {
                objectName: "toLobbyButton"
                anchors.fill: parent
                kind: ActionButton.Quiet
                radius: height / 2
                iconName: "exit"
                font.pixelSize: Theme.fontSmall
                text: qsTr("^to_lobby")
            }
            ActionButton {
                objectName: "standUpButton"
                anchors.fill: parent
                kind: ActionButton.Quiet
                radius: height / 2
                iconName: "stand"
                font.pixelSize: Theme.fontSmall
                text: qsTr("^stand_up")
            }
        },
        IconButton { objectName: "tutorialButton"; iconName: "help" }
    ]
    roomLines: [
        RoomLine { objectName: "roomName"; width: 420; heading: true },
        Row {
            spacing: Theme.spacingSmall

            RoomLine { objectName: "tableCommission"; width: 200; text: qsTr("^table_commission") }
            RoomLine { objectName: "gameId"; width: 200 }
        }
    ]
    rightTools: [
        IconButton { objectName: "topUpButton"; highlighted: true; iconName: "plus" },
        Rectangle {
            width: 250
            height: Theme.controlHeight
            radius: height / 2
            color: Theme.shade
            border.color: Theme.outline

            Picture {
                objectName: "ownPicture"
                x: 6
                anchors.verticalCenter: parent.verticalCenter
                width: 48
                height: 48
                name: "avatars/default"
                round: true
            }
            Caption {
                objectName: "accountName"
                x: 62
                y: 3
                width: parent.width - 74
                height: 26
                horizontalAlignment: Text.AlignLeft
                font.pixelSize: Theme.fontSmall
                textFormat: Text.PlainText
            }
            Caption {
                objectName: "accountMoney"
                x: 62
                y: 29
                width: parent.width - 74
                height: 26
                horizontalAlignment: Text.AlignLeft
                color: Theme.gold
                font.pixelSize: Theme.fontSmall
                font.bold: true
            }
        },
        IconButton { id: chatButton; objectName: "chatButton"; checkable: true; iconName: "chat" },
        IconButton { objectName: "muteButton"; iconName: "sound_on" }
    ]

    Ticker { objectName: "jackpotWinner"; anchors.horizontalCenter: parent.horizontalCenter; y: 84; z: 45; width: 280 }

    // Chat opens from its button in the top bar, over the table.
    Rectangle {
        anchors { right: parent.right; top: parent.top; rightMargin: 12; topMargin: 80 }
        z: 60
        width: 420
        height: Theme.controlHeight + 16
        radius: Theme.radius
        visible: chatButton.checked
        color: Theme.shade
        border.color: Theme.outline

        Row {
            anchors.centerIn: parent
            spacing: Theme.spacingSmall

            ChatEntry { objectName: "chatField"; width: 320 }
            IconButton { objectName: "chatSend"; iconName: "send" }
        }
    }

    Template { objectName: "chipTemplate"; DominoChip {} }

    PlayNow { objectName: "playNow"; buttonY: frame.height - buttonHeight - 8 }

    Item {
        anchors.fill: parent
        z: 99

        AmountDialog {
            objectName: "buyInDialog"
            title: qsTr("^buy_in")
            showsLimits: true
            minimumHeading: qsTr("^column_min_buy_in")
            maximumHeading: qsTr("^column_max_buy_in")
            optionText: qsTr("^fast_room")

            Caption { objectName: "errorText"; visible: false; color: Theme.textLoss; text: qsTr("^not_enough_chips") }
        }
        AmountDialog { objectName: "buyBackDialog"; title: qsTr("^buy_back") }
        AmountDialog { objectName: "topUpDialog"; title: qsTr("^top_up") }

        ModalDialog {
            objectName: "afkDialog"
            title: qsTr("^notice")
            buttons: [
                ActionButton { objectName: "afkLeaveButton"; width: 240; kind: ActionButton.Quiet; text: qsTr("^to_lobby") },
                ActionButton { objectName: "afkBackButton"; width: 240; text: qsTr("^continue") }
            ]

            Caption {
                objectName: "afkText"
                width: parent.width
                height: 120
                wrapMode: Text.Wrap
                font.pixelSize: Theme.fontLarge
            }
        }
        ModalDialog {

            objectName: "insufficientNotice"
            title: qsTr("^notice")
            buttons: ActionButton { objectName: "insufficientOk"; text: qsTr("^ok") }

            Caption {
                width: parent.width
                height: 120
                wrapMode: Text.Wrap
                font.pixelSize: Theme.fontLarge
                text: qsTr("^not_enough_chips")
            }
        }
    }

    MessageDialog { objectName: "emptyGeneralDialog" }
    MessageDialog { objectName: "generalDialog" }
    LoadingCover { objectName: "loadingScreen"; z: 95; text: qsTr("^loading") }
    ReconnectionDialogs {}
}
