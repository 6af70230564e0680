import QtQuick
import Nimbra.Engine

// The raised surface that forms, lists and dialogs lie on.
Box {
    radius: Theme.radiusLarge
    color: Theme.surface
    border.width: 2
    border.color: Theme.outline
}
