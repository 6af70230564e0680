import QtQuick
import Nimbra.Engine
import Nimbra.Framework

Item {
    id: lobby

    // What a taller screen (4:3) adds above and below the canvas. The bars move out to its edges and the room list
    // takes the height between them, for more rows in sight.
    readonly property real overhang: (screen.height - 720) / 2

    Backdrop { pictureName: "wall" }
    FullScreen { id: screen }

    IconButton { objectName: "backButton"; x: 16; y: 20 - lobby.overhang; iconName: "back" }
    Item {
        objectName: "title"
        y: -lobby.overhang

        Picture { objectName: "logo"; x: 92; y: 14; width: 288; height: 72 }
        Rectangle { x: 400; y: 28; width: 2; height: 44; color: Theme.outline }
        Caption {
            objectName: "gameText"
            x: 422; y: 14; width: 460; height: 72
            horizontalAlignment: Text.AlignLeft
            font { pixelSize: Theme.fontTitle; bold: true }
        }
    }
    AccountPlate { objectName: "account"; x: 902; y: 14 - lobby.overhang }
    IconButton { objectName: "menuButton"; x: 1204; y: 20 - lobby.overhang; iconName: "menu" }

    // The eight most played games, and at the top the one that the player came for when it is not among them.
    // Nine tabs stand a little closer, so that all of them are in sight.
    Column {
        id: tabs

        readonly property real tabHeight: chosenTab.visible ? 62 + 2 * lobby.overhang / 9 : 70 + 2 * lobby.overhang / 8

        objectName: "gameTabs"
        x: 16; y: 98 - lobby.overhang
        spacing: chosenTab.visible ? 6 : 7

        GameTab { id: chosenTab; objectName: "chosenGameTab"; height: tabs.tabHeight; visible: false }
        GameTab { game: "Poker"; height: tabs.tabHeight; text: qsTr("^texas_poker") }
        GameTab { game: "DominoPlayer"; height: tabs.tabHeight; text: qsTr("^domino_qq") }
        GameTab { game: "CapsaPlayer"; height: tabs.tabHeight; text: qsTr("^capsa_susun") }
        GameTab { game: "CapsaDealer"; height: tabs.tabHeight; text: qsTr("^bandar_capsa") }
        GameTab { game: "Ceme"; height: tabs.tabHeight; text: qsTr("^bandar_ceme") }
        GameTab { game: "DominoDealer"; height: tabs.tabHeight; text: qsTr("^ceme_keliling") }
        GameTab { game: "CemeAdu"; height: tabs.tabHeight; text: qsTr("^adu") }
        GameTab { game: "BigTwo"; height: tabs.tabHeight; text: qsTr("^big_two") }
    }
    RoomPanel { id: rooms; objectName: "roomPanel"; x: 244; y: 98 - lobby.overhang; height: 524 + 2 * lobby.overhang }

    JackpotPlate { objectName: "ProgressiveJPUI"; x: 260; y: 634 + lobby.overhang }
    Badge {
        objectName: "playForFunBadge"
        x: 260; y: 648 + lobby.overhang
        visible: false
        picture: "chips/coin_casual"
        fontSize: Theme.fontLarge
        maximumWidth: 600
        text: qsTr("^server_casual")
    }
    // The list of stakes opens over the rooms, its top at a boundary between two of them.
    PlayNow {
        objectName: "playNow"
        buttonWidth: 300
        buttonY: 635 + lobby.overhang
        rowPitch: rooms.rowPitch
        rowsTop: rooms.y + rooms.rowsTop
        rowEdge: rowsTop - rooms.rowsScrolled
    }

    LobbyMenu { objectName: "menuDrawer" }
    WaitingListPanel { objectName: "waitingListPanel" }
    SitInDialog { objectName: "Dialog_SitIn" }
    CreateUsernameDialog { objectName: "createUsernameDialog"; closeName: "closeCreateUsername" }
    Template {
        objectName: "waitingListPopUpTemplate"

        ModalDialog {
            objectName: "waitingListPopUp"
            z: 105

            Caption {
                width: 608
                height: 110
                wrapMode: Text.Wrap
                font.pixelSize: Theme.fontLarge
                text: qsTr("^banker_seat_offer")
            }
            buttons: [
                ActionButton { objectName: "declineButton"; kind: ActionButton.Quiet; text: qsTr("^no") },
                ActionButton { objectName: "acceptButton"; text: qsTr("^yes") }
            ]
        }
    }
    ModalDialog {
        id: joining
        objectName: "Dialog_JoiningRoom"
        panelWidth: 480

        Spinner { anchors.horizontalCenter: parent.horizontalCenter }
        Caption { width: joining.contentWidth; font.pixelSize: Theme.fontLarge; text: qsTr("^joining_table") }
    }
    MessageDialog { objectName: "Dialog_NotEnoughAccountChips" }
    MessageDialog { objectName: "dialogBox" }
    MessageDialog { objectName: "DisconnectedDialog"; message: qsTr("^disconnected_from_server") }
    // Last, so that the reason why a session ended lies over the notice that its connection did.
    MessageDialog { objectName: "generalDialog" }
}
