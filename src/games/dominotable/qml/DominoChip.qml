import QtQuick
import Nimbra.Framework

// A chip of the domino tables. `face` counts down from the largest denomination. On a cloth of its own colour it would
// not read, so there it takes the white face, which no denomination has: the one chip of the cloth's colour (as the
// red 1,000 on a red cloth, the teal one on a teal cloth, the blue 10,000 on a blue one) differs from every other.
Chip {
    property int face: 0
    // The cloth that the chip lies on, as the table now shows it.
    property string cloth
    readonly property var colours: ["black", "purple", "blue", "green", "red", "orange", "teal"]
    readonly property string own: colours[Math.max(0, Math.min(face, colours.length - 1))]

    width: 34
    colour: own === cloth ? "white" : own
}
