import QtQuick
import Nimbra.Engine

// The raised surface that forms, lists and dialogs lie on.
Rectangle {
    radius: Theme.radiusLarge
    color: Theme.surface
    border.width: 2
    border.color: Theme.outline
}
