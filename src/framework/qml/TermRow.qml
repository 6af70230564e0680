import QtQuick
import Nimbra.Engine

// The terms of a money dialog side by side, in the lobby and at the tables alike: three share `across`, and fewer
// stand in the middle at the same width.
Row {
    property real across: parent ? parent.width : 0
    readonly property real termWidth: (across - 2 * spacing) / 3

    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    spacing: Theme.spacingSmall
}
