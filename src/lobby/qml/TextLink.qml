import QtQuick
import QtQuick.Templates as T
import Nimbra.Engine

// A button that looks like a line of text.
T.Button {
    id: link

    property color color: Theme.gold

    implicitWidth: 230
    implicitHeight: 52
    focusPolicy: Qt.NoFocus

    contentItem: Caption {
        text: link.text
        color: link.down ? Theme.text : link.color
        font.pixelSize: Theme.fontBody
        // The phone's smallest text, even for a long link in a narrow place.
        minimumPixelSize: Theme.fontSmall
    }
}
