import QtQuick
import Nimbra.Engine

Item {
    id: root

    property string text

    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 110 }
        width: message.width + 64
        height: 68
        radius: height / 2
        color: Theme.surface
        border { color: Theme.gold; width: 2 }

        Caption {
            id: message
            objectName: "toastText"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, 1100)
            text: root.text
        }
    }
}
