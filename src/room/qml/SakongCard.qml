import QtQuick
import Nimbra.Engine

// One of a seat's three Sakong cards, `offset` from the seat's middle. The cards lie over the picture and end some
// units above the plate, leaving the name and the chips to be read. Give it the seat as its parent.
Picture {
    required property real offset
    // At its place over the picture, which it then takes, and not faded out. A card on its way is not there yet.
    readonly property bool onThePicture: visible && opacity > 0
                                         && Math.abs(x - (parent.width / 2 + offset - width / 2)) < 60
                                         && Math.abs(y - 4) < 60
    // On the picture and whole: only then does the card take the picture's place. As cards fade out after the deal,
    // and as faces fade in at the reveal, the picture stands in full under them, so that no faint card stands over
    // nothing and the picture itself is never drawn faint.
    readonly property bool covers: onThePicture && opacity >= 1

    x: parent.width / 2 + offset - width / 2
    y: 4
    z: 3
    width: 53
    height: 74
    visible: false
    name: "cards/card_back"
}
