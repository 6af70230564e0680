pragma ComponentBehavior: Bound
import QtQuick
import Nimbra.Engine

// The look of a FlipCardViewController: the player's three cards, large, at the foot of the table between the two
// bottom seats and some units clear of their plates, and the button that shows them to everyone, which stands with
// the actions: its centre's place on the canvas is `actionPlace`.
Item {
    id: panel

    property point actionPlace: Qt.point(1143, 676)

    component OwnCard: Picture {
        required property int place

        objectName: "ownCard" + place
        x: panel.width / 2 + (place - 2) * 94 - width / 2
        y: 0
        width: 88
        height: 123
        name: "cards/card_back"
    }

    x: 640 - width / 2
    y: 456
    z: 40
    width: 276
    height: 123
    visible: false
    opacity: 0

    OwnCard { place: 1 }
    OwnCard { place: 2 }
    OwnCard { place: 3 }
    ActionButton {
        objectName: "showButton"
        x: panel.actionPlace.x - panel.x - width / 2
        y: panel.actionPlace.y - panel.y - height / 2
        width: 250
        iconName: "eye"
        text: qsTr("^show_cards")
    }
}
