import QtQuick
import Nimbra.Engine
import Nimbra.Framework

Item {
    Backdrop { pictureName: "wall" }

    IconButton { objectName: "backButton"; x: 16; y: 20; iconName: "back" }
    Item {
        objectName: "title"

        Picture { objectName: "logo"; x: 92; y: 14; width: 288; height: 72 }
        Rectangle { x: 400; y: 28; width: 2; height: 44; color: Theme.outline }
        Caption {
            objectName: "gameText"
            x: 422; y: 14; width: 460; height: 72
            horizontalAlignment: Text.AlignLeft
            font { pixelSize: Theme.fontTitle; bold: true }
        }
    }
    AccountPlate { objectName: "account"; x: 902; y: 14 }
    IconButton { objectName: "menuButton"; x: 1204; y: 20; iconName: "menu" }

    Column {
        objectName: "gameTabs"
        x: 16; y: 98
        spacing: 7

        GameTab { game: "Poker"; text: qsTr("^texas_poker") }
        GameTab { game: "DominoPlayer"; text: qsTr("^domino_qq") }
        GameTab { game: "CapsaPlayer"; text: qsTr("^capsa_susun") }
        GameTab { game: "CapsaDealer"; text: qsTr("^bandar_capsa") }
        GameTab { game: "Ceme"; text: qsTr("^bandar_ceme") }
        GameTab { game: "DominoDealer"; text: qsTr("^ceme_keliling") }
        GameTab { game: "CemeAdu"; text: qsTr("^adu") }
        GameTab { game: "BigTwo"; text: qsTr("^big_two") }
    }
    RoomPanel { objectName: "roomPanel"; x: 244; y: 98 }

    JackpotPlate { objectName: "ProgressiveJPUI"; x: 260; y: 634 }
    Badge {
        objectName: "playForFunBadge"
        x: 260; y: 648
        visible: false
        picture: "chips/coin_casual"
        fontSize: Theme.fontLarge
        maximumWidth: 600
        text: qsTr("^server_casual")
    }
    PlayNow { objectName: "playNow"; buttonWidth: 300; buttonY: 635 }

    LobbyMenu { objectName: "menuDrawer" }
    WaitingListPanel { objectName: "waitingListPanel" }
    SitInDialog { objectName: "Dialog_SitIn" }
    CreateUsernameDialog { objectName: "createUsernameDialog"; closeName: "closeCreateUsername" }
    Template {
        objectName: "waitingListPopUpTemplate"

        ModalDialog {
            objectName: "waitingListPopUp"
            z: 105

            Caption { width: 608; height: 110; wrapMode: Text.Wrap; font.pixelSize: Theme.fontLarge; text: qsTr("^banker_seat_offer") }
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
