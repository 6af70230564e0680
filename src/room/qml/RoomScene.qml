import QtQuick
import Nimbra.Engine
import Nimbra.Framework

// The frame of every card room: the top bar, the play-now list, the messages and the loading cover. A game adds its
// RoomTable, its controls and the four dialogs for money; its chat goes first in `bottomLeft`, its actions in
// `bottomRight`, its money in `money` (an AccountBox as a rule) and its jackpot, where it has one, in `jackpot`.
TableScene {
    id: scene

    backdropName: "background"
    feltWidth: 0
    leftTools: [
        ExitPill { objectName: "standUpButton"; captionName: "label"; text: qsTr("^to_lobby") },
        // The one round tool, as at the other tables: the tutorial opens from it.
        IconButton { objectName: "menuButton"; iconName: "menu"; checked: menu.out }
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
    topUp: IconButton { objectName: "topUpButton"; visible: false; iconName: "plus"; highlighted: true }
    sound: IconButton { objectName: "muteButton"; pictureName: "image" }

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
    TableMenu {
        id: menu

        anchors.fill: parent
        z: 59
        bar: scene.topBar

        MenuLine { objectName: "tutorialButton"; iconName: "help"; text: qsTr("^tutorial") }
    }
    LoadingCover { objectName: "loadingCover"; z: 95 }
    StayDialog { objectName: "stayDialog" }
    MessageDialog { objectName: "generalDialog" }
    ReconnectionDialogs {}
}
