import QtQuick
import Nimbra.Engine
import Nimbra.Framework

// The felt of a card room, with the dealer at its head, the notices and the buttons of the free seats.
// A game lays its anchors, seats, chips and cards on it.
Item {
    id: table

    property alias cloth: felt.cloth
    // The game's name, printed on the felt under the logo.
    property alias title: gameName.text
    // How wide the name is drawn, for a mark that a game sets beside it.
    readonly property alias titleWidth: gameName.contentWidth
    // The print gives way to cards that are laid on it.
    property bool showsPrint: true
    // Where the cards come from, and where the table's notices stand.
    property real dealerY: 244
    property real noticeY: 184
    property bool showsDealer: true

    width: 1280
    height: 720

    Felt {
        id: felt

        objectName: "tableFelt"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -4
    }
    Place {
        cy: 18
        width: 320
        height: 116
        opacity: table.showsPrint ? 0.3 : 0

        Picture { objectName: "logo"; width: parent.width; height: 80 }
        Caption {
            id: gameName

            objectName: "gameTitle"
            anchors.bottom: parent.bottom
            width: parent.width
            color: Theme.goldLight
            font { bold: true; letterSpacing: 4; capitalization: Font.AllUppercase }
        }
    }
    Place {
        objectName: "dealerAnchor"
        cy: table.dealerY
        visible: table.showsDealer
        width: 80
        height: 80

        Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.goldDark }
        Picture {
            objectName: "dealerPicture"
            anchors { fill: parent; margins: 3 }
            name: "avatars/dealer"
            round: true
        }
    }
    Place {
        cy: table.noticeY
        z: 20

        Notice {
            objectName: "tooFewPlayers"
            anchors.centerIn: parent
            visible: false
            text: qsTr("^waiting_for_players")
        }
        Notice {
            objectName: "waitingForNextRound"
            anchors.centerIn: parent
            visible: false
            text: qsTr("^waiting_next_round")
        }
    }
    Item {
        objectName: "sitButtons"
        anchors.fill: parent

        Template {
            objectName: "sitButtonTemplate"

            SitButton { text: qsTr("^sit") }
        }
    }
}
