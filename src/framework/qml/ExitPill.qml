import QtQuick
import Nimbra.Engine

// The way out of a table, first in the top bar: up from the seat, or to the lobby. Its icon follows what it says, and
// while it cannot be taken both are grey, at every table.
ActionButton {
    width: 170
    height: Theme.controlHeight
    radius: height / 2
    kind: ActionButton.Quiet
    font.pixelSize: Theme.fontSmall
    // Grey as drawn: the words and icon keep their full strength, so that the grey is the one seen.
    disabledInk: Theme.textBarred
    disabledOpacity: 1
    iconName: shownText === qsTr("^to_lobby") ? "exit" : "stand"
}
