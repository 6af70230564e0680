import QtQuick
import Nimbra.Engine

// A gold hairline that fades out at both ends.
Rectangle {
    implicitHeight: 2
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: Qt.alpha(Theme.goldDark, 0) }
        GradientStop { position: 0.5; color: Theme.goldDark }
        GradientStop { position: 1; color: Qt.alpha(Theme.goldDark, 0) }
    }
}
