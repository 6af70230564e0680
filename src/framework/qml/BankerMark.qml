import QtQuick
import Nimbra.Engine

// The one mark of the banker's seat at every table: a gold coin with a crown, in the top corner of the seat beside
// its picture, on the side away from the felt's centre.
Rectangle {
    // A list over the table covers it whole or not at all.
    Tag.name: "keptWhole"

    width: 40
    height: 40
    radius: width / 2
    color: Theme.gold
    border.width: 2
    border.color: Theme.goldDark

    Picture {
        anchors.centerIn: parent
        width: 26
        height: 26
        name: "icons/crown"
        tint: Theme.textOnGold
    }
}
