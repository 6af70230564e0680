import QtQuick
import Nimbra.Engine

// One line of a TableMenu: its picture and its word.
ActionButton {
    width: 276
    height: Theme.controlHeight
    kind: ActionButton.Quiet
    font.pixelSize: Theme.fontSmall
}
