import QtQuick
import Nimbra.Engine

// The card shoe, in one look at both shoe tables, the cards dealt over the table coming from it: the last round's
// black card stands up out of its back end, as the cut card does, at one size whatever the shoe's, with a light edge
// that parts it from the shoe's dark wood and from the cloth, so that it reads on a phone.
Place {
    id: shoe

    objectName: "cardSource"
    width: 72
    height: width
    rotation: -12

    Picture { objectName: "shoeArt"; anchors.fill: parent; name: "baccarat/shoe" }
    // Its foot among the back half of the shoe's cards, a little below the shoe's middle.
    Rectangle {
        objectName: "blackCard"
        x: shoe.width * 0.3 - width / 2
        y: shoe.height * 0.6 - height
        width: 40
        height: 56
        radius: 5
        color: "#f3ead2"
        border.color: "#8a6a2c"
        border.width: 1
        visible: false

        Picture {
            anchors.fill: parent
            anchors.margins: 3
            name: "cards/card_back_black"
        }
    }
}
