import QtQuick
import Nimbra.Engine

// What the table says of the player's bonus, such as that it is bought, in the felt's notice style: a dark pill with
// a gold edge, as wide as its words. Code writes its text and the colour of its words.
Item {
    property alias text: caption.text
    property alias color: caption.color

    width: caption.implicitWidth + 40
    height: 44
    visible: false

    Rectangle { anchors.fill: parent; radius: height / 2; color: Theme.shade; border.color: Theme.goldDark }
    Caption { id: caption; anchors.centerIn: parent; font.pixelSize: Theme.fontBody; font.bold: true }
}
