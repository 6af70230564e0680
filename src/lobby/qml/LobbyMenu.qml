import QtQuick
import Nimbra.Engine

SideDrawer {
    z: 95

    Picture { x: 24; y: 16; width: 288; height: 72; name: "logos/nimbra" }
    Column {
        x: 8; y: 100

        MenuEntry { objectName: "profilePageButton"; iconName: "user"; text: qsTr("^profile") }
        MenuEntry { objectName: "Button_ProfilePicutre"; iconName: "portrait"; text: qsTr("^change_picture") }
        MenuEntry { objectName: "changeNameButton"; iconName: "rename"; text: qsTr("^choose_username") }
        MenuEntry { objectName: "historyPageButton"; iconName: "history"; text: qsTr("^game_history") }
        MenuEntry { objectName: "jackpotPageButton"; iconName: "trophy"; text: qsTr("^jackpot") }
        MenuEntry { objectName: "tutorialPageButton"; iconName: "help"; text: qsTr("^tutorial") }
        MenuEntry { objectName: "Button_TermAndCondition"; iconName: "shield"; text: qsTr("^terms") }
        MenuEntry { objectName: "Button_Home"; iconName: "home"; text: qsTr("^website") }
        MenuEntry { objectName: "Button_Logout"; iconName: "exit"; color: Theme.textLoss; text: qsTr("^sign_out") }
    }
}
