import QtQuick
import Nimbra.Engine
import Nimbra.Framework

// The frame of every card room: the top bar, the play-now list, the messages and the loading cover. A game adds its
// RoomTable, its controls and the four dialogs for money; its chat goes first in `bottomLeft`, its actions in
// `bottomRight`, and its jackpot, where it has one, in `jackpot`.
TableScene {
    id: scene

    // In the top bar, before the top-up button: the player's money as a rule, an AccountBox.
    property alias account: accountSlot.data
    // In the top bar, first in the right group: a JackpotPill.
    property alias jackpot: jackpotSlot.data

    backdropName: "background"
    feltWidth: 0
    leftTools: [
        ExitPill { objectName: "standUpButton"; captionName: "label"; text: qsTr("^to_lobby") },
        IconButton { objectName: "tutorialButton"; iconName: "help" }
    ]
    roomLines: [
        RoomLine { objectName: "roomInformation"; width: scene.roomLinesWidth; heading: true },
        Row {
            spacing: Theme.spacingSmall

            RoomLine {
                id: commission
                objectName: "tableCommission"
                width: Math.min(implicitWidth, 200)
                visible: false
                text: qsTr("^table_commission")
            }
            // Between the two notes, where both show; a word's gap alone would run them together.
            RoomLine {
                objectName: "notesDot"
                width: implicitWidth
                visible: commission.visible && gameId.text !== ""
                text: "·"
            }
            RoomLine { id: gameId; objectName: "gameId"; width: Math.min(implicitWidth, scene.roomLinesWidth - x) }
        }
    ]

    FullScreen {
        objectName: "casualFilter"
        visible: false

        Rectangle {
            anchors.fill: parent
            color: Theme.special
            opacity: 0.06
        }
    }
    rightTools: [
        Row { id: jackpotSlot },
        // The top-up keeps its place while hidden, so that it never lies under the money for a moment after it
        // appears, and the jackpot keeps its place whether the top-up shows or not.
        Item {
            width: Theme.controlHeight
            height: Theme.controlHeight

            IconButton { objectName: "topUpButton"; visible: false; iconName: "plus"; highlighted: true }
        },
        Row { id: accountSlot },
        IconButton { objectName: "muteButton"; pictureName: "image" }
    ]

    PlayNow {
        objectName: "playNow"
        // Ending 12 from the edge, as the seats' plates do, with columns narrow enough and its foot low enough that the
        // list above covers the right seats' plates whole: no part of a plate shows beside it or below it.
        buttonX: width - buttonWidth - 12
        buttonY: scene.screenBottom - buttonHeight - 8
        columnWidth: 180
        clearance: Theme.spacingSmall
        listTop: scene.topBar.y + scene.topBar.height
    }
    LoadingCover { objectName: "loadingCover"; z: 95 }
    StayDialog { objectName: "stayDialog" }
    MessageDialog { objectName: "generalDialog" }
    ReconnectionDialogs {}
}
