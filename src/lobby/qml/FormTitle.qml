import QtQuick
import Nimbra.Engine

// The heading of a form, with a spinner while its request is under way.
Caption {
    id: title

    property bool busy

    width: parent ? parent.width : 0
    height: 64
    leftPadding: 48
    rightPadding: 48
    color: Theme.gold
    font { pixelSize: Theme.fontTitle; bold: true }

    Spinner {
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: 40
        height: 40
        visible: title.busy
    }
}
