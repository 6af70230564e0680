import QtQuick
import Nimbra.Engine
import Nimbra.Framework

// The frame of every card room: the top bar, the play-now list, the messages and the loading cover. A game adds its
// RoomTable, its controls and the four dialogs for money.
Item {
    id: scene

    // In the top bar, before the top-up button: the player's money as a rule, an AccountBox.
    property alias account: accountSlot.data

    width: 1280
    height: 720

    TableScene {
        z: -1
        backdropName: "background"
        feltWidth: 0
        leftTools: [
            ActionButton {
                objectName: "standUpButton"
                width: 160
                height: Theme.controlHeight
                radius: height / 2
                kind: ActionButton.Quiet
                captionName: "label"
                font.pixelSize: 22
                text: qsTr("^to_lobby")
            },
            IconButton { objectName: "tutorialButton"; iconName: "help" }
        ]
        roomLines: [
            RoomLine { objectName: "roomInformation"; width: 430; heading: true },
            Row {
                spacing: Theme.spacingSmall

                RoomLine { objectName: "tableCommission"; width: 200; visible: false; text: qsTr("^table_commission") }
                RoomLine { objectName: "gameId"; width: 210 }
            }
        ]
    }
    FullScreen {
        objectName: "casualFilter"
        z: -1
        visible: false

        Rectangle {
            anchors.fill: parent
            color: Theme.special
            opacity: 0.06
        }
    }
    // Anchored rather than in a row, so that each stands in its place from the first frame, shown or not: the
    // top-up button never lies under the money for a moment after it appears.
    Item {
        anchors.fill: parent
        z: 50

        IconButton {
            id: mute

            objectName: "muteButton"
            anchors { right: parent.right; top: parent.top; rightMargin: 12; topMargin: 8 }
            pictureName: "image"
        }
        Row {
            id: accountSlot

            anchors { right: mute.left; top: mute.top; rightMargin: Theme.spacingSmall }
        }
        IconButton {
            objectName: "topUpButton"
            anchors { right: accountSlot.left; top: mute.top; rightMargin: Theme.spacingSmall }
            visible: false
            iconName: "plus"
            highlighted: true
        }
    }

    PlayNow { objectName: "playNow"; buttonY: scene.height - buttonHeight - 8 }
    LoadingCover { objectName: "loadingCover"; z: 95 }
    StayDialog { objectName: "stayDialog" }
    MessageDialog { objectName: "generalDialog" }
    ReconnectionDialogs {}
}
