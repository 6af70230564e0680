import QtQuick
import Nimbra.Engine

// The way out of a table, first in the top bar: up from the seat, or to the lobby. Its icon follows what it says.
ActionButton {
    width: 170
    height: Theme.controlHeight
    radius: height / 2
    kind: ActionButton.Quiet
    font.pixelSize: Theme.fontSmall
    iconName: shownText === qsTr("^to_lobby") ? "exit" : "stand"
}
