import QtQuick
import Nimbra.Engine

// The player's picture, name and money, in a top bar.
Rectangle {
    id: plate

    implicitWidth: 290
    implicitHeight: 72
    radius: height / 2
    color: Theme.surfaceSunken
    border { width: 2; color: Theme.outline }

    Picture {
        objectName: "profilePicture"
        x: 6; y: 6; width: 60; height: 60
        name: "avatars/default"
        round: true
    }
    Caption {
        objectName: "username"
        x: 78; y: 6; width: plate.width - x - 24; height: 30
        horizontalAlignment: Text.AlignLeft
        font.pixelSize: 22
        minimumPixelSize: Theme.fontSmall
    }
    Picture { objectName: "moneyIcon"; x: 78; y: 38; width: 26; height: 26; name: "chips/coin" }
    Caption {
        objectName: "money"
        x: 110; y: 34; width: plate.width - x - 20; height: 32
        horizontalAlignment: Text.AlignLeft
        color: Theme.gold
        font.bold: true
        text: "0"
    }
}
