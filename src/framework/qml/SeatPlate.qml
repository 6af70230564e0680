import QtQuick
import Nimbra.Engine

// A seated player: a round picture above a plate with the name and the money. It blocks the sit button beneath it.
// The parts are named "avatar", "nameText" and "moneyText" unless a table renames them.
Item {
    id: seat

    property alias avatarName: avatar.objectName
    property alias nameTextName: nameText.objectName
    property alias moneyTextName: moneyText.objectName
    property alias avatar: avatar.name
    property alias playerName: nameText.text
    property alias money: moneyText.text
    // Lies round the picture: put the turn's `Ring { anchors.fill: parent }` here.
    property alias halo: haloSlot.data
    // Frames the plate in gold: the player's own seat, the one mark of it at every table.
    property bool highlighted: false
    // While the seat's cards lie over the picture, they take its place: it neither shows through them nor is covered.
    property bool pictureHidden: false
    // The picture's ring; a table whose seats stand close in a column gives a smaller one, and the seat is as much
    // shorter.
    property real pictureSize: 88

    // A list over the table covers it whole or not at all.
    Tag.name: "keptWhole"

    implicitWidth: 148
    implicitHeight: pictureSize + 54

    TapShield {}

    Item {
        id: haloSlot

        anchors.horizontalCenter: parent.horizontalCenter
        z: 1
        width: seat.pictureSize
        height: seat.pictureSize

        Rectangle {
            anchors.fill: parent
            anchors.margins: 4
            visible: !seat.pictureHidden
            radius: width / 2
            color: Theme.surfaceSunken
            border.width: 2
            border.color: Theme.outline
        }
        Picture {
            id: avatar

            objectName: "avatar"
            anchors.fill: parent
            anchors.margins: 7
            visible: !seat.pictureHidden
            name: "avatars/default"
            round: true
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 58
        radius: Theme.radius
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.surfaceRaised }
            GradientStop { position: 1; color: Theme.surfaceSunken }
        }

        Rim { border.color: seat.highlighted ? Theme.gold : Theme.outline }
        Caption {
            id: nameText

            objectName: "nameText"
            x: 8
            y: 1
            width: parent.width - 2 * x
            height: 28
            font.pixelSize: Theme.fontSmall
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.fontSmall
        }
        Caption {
            id: moneyText

            objectName: "moneyText"
            x: 6
            y: 26
            width: parent.width - 2 * x
            height: 30
            color: Theme.gold
            font.pixelSize: 22
            font.bold: true
            fontSizeMode: Text.HorizontalFit
        }
    }
}
