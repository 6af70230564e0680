pragma ComponentBehavior: Bound

import QtQuick
import Nimbra.Engine

// One line of the play-now list: its texts in equal columns.
MouseArea {
    id: row

    property list<string> texts
    property bool isHeading

    height: 64
    hoverEnabled: !isHeading

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusSmall
        color: Qt.alpha(Theme.gold, 0.2)
        visible: !row.isHeading && row.containsMouse
    }
    Rectangle {
        width: parent.width
        height: 1
        color: Theme.outline
        visible: !row.isHeading
    }
    Repeater {
        model: row.texts

        Caption {
            required property int index
            required property string modelData

            x: index * width
            width: row.width / Math.max(1, row.texts.length)
            height: row.height
            leftPadding: Theme.spacingSmall
            rightPadding: Theme.spacingSmall
            text: modelData
            wrapMode: row.isHeading ? Text.WordWrap : Text.NoWrap
            // A heading keeps to the phone's smallest text, on two lines if it must.
            minimumPixelSize: Theme.fontSmall
            color: row.isHeading ? Theme.gold : Theme.text
            font.pixelSize: Theme.fontBody
            font.bold: true
        }
    }
}
