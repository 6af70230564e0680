import QtQuick
import Nimbra.Engine

// A strip through which announcements run from right to left. It is invisible while there are none.
Item {
    implicitWidth: 620
    implicitHeight: 36

    Rectangle {
        objectName: "tickerBackground"
        anchors.fill: parent
        visible: false
        radius: height / 2
        color: Theme.shade
        border.color: Theme.goldDark
    }
    Item {
        objectName: "tickerLines"
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        clip: true
    }
    Template {
        objectName: "tickerLineTemplate"

        Caption {
            height: 36
            color: Theme.goldLight
            font.pixelSize: 22
            font.bold: true
            horizontalAlignment: Text.AlignLeft
        }
    }
}
