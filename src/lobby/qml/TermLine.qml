import QtQuick
import Nimbra.Engine

// One of the dialog's terms: its amount under its label, in a tile of its own, so that an amount of two figures
// ("10,000 / 100,000") reads as one, with a note under it that names whose each figure is.
Rectangle {
    property alias label: caption.text
    property alias labelName: caption.objectName
    property alias amountName: amount.objectName
    property alias noteName: note.objectName

    height: note.text === "" ? 84 : 118
    radius: Theme.radius
    color: Theme.surfaceRaised

    Caption { id: caption; x: 8; y: 4; width: parent.width - 2 * x; height: 36; color: Theme.textMuted; font.pixelSize: Theme.fontSmall }
    Caption { id: amount; x: 8; y: 40; width: parent.width - 2 * x; height: 40; font.bold: true; text: "0" }
    Caption { id: note; x: 8; y: 76; width: parent.width - 2 * x; height: 38; visible: text !== ""; color: Theme.textMuted; font.pixelSize: Theme.fontSmall }
}
