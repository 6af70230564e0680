import QtQuick
import Nimbra.Engine

// One line about the room in a table's top bar. The first is the `heading`.
Caption {
    property bool heading: false

    width: 300
    height: 28
    color: heading ? Theme.text : Theme.textMuted
    font.pixelSize: Theme.fontSmall
    font.bold: heading
    fontSizeMode: Text.HorizontalFit
    horizontalAlignment: Text.AlignLeft
}
