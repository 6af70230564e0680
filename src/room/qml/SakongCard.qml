import QtQuick
import Nimbra.Engine

// One of a seat's three Sakong cards, `offset` from the seat's middle. The cards lie over the picture and leave the
// name and the chips to be read. Give it the seat as its parent.
Picture {
    required property real offset

    x: parent.width / 2 + offset - width / 2
    y: 4
    z: 3
    width: 56
    height: 78
    visible: false
    name: "cards/card_back"
}
