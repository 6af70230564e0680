import QtQuick
import Nimbra.Framework

// A chip of the domino tables. `face` counts down from the largest denomination.
Chip {
    property int face: 0
    readonly property var colours: ["black", "purple", "blue", "green", "red", "orange", "teal"]

    width: 34
    colour: colours[Math.max(0, Math.min(face, colours.length - 1))]
}
