import QtQuick
import Nimbra.Engine

// One of the dialog's terms: its amount under its label, in a tile of its own, so that an amount of two figures
// ("10,000 / 100,000") reads as one, with a note under it that names whose each figure is.
Rectangle {
    property alias label: caption.text
    property alias labelName: caption.objectName
    property alias amountName: amount.objectName
    property alias noteName: note.objectName

    height: note.text === "" ? 84 : 130
    radius: Theme.radius
    color: Theme.surfaceRaised

    Caption {
        id: caption
        x: 8
        y: 4
        width: parent.width - 2 * x
        height: 36
        color: Theme.textMuted
        font.pixelSize: Theme.fontSmall
    }
    Caption { id: amount; x: 8; y: 40; width: parent.width - 2 * x; height: 40; font.bold: true; text: "0" }
    // As large as the amount that it names, below it and clear of it.
    Caption {
        id: note
        x: 8
        y: 84
        width: parent.width - 2 * x
        height: 42
        visible: text !== ""
        color: Theme.textMuted
    }
}
