pragma ComponentBehavior: Bound
import QtQuick
import Nimbra.Engine

// The amounts of a room, or their headings, in equal columns.
Item {
    id: columns

    property list<string> texts
    property color color: Theme.text
    property int fontSize: Theme.fontBody

    x: 232
    width: 510
    height: parent ? parent.height : 0

    Repeater {
        model: columns.texts

        Caption {
            required property int index
            required property string modelData

            x: index * width
            width: columns.width / Math.max(1, columns.texts.length)
            height: columns.height
            leftPadding: 4
            rightPadding: 4
            color: columns.color
            font.pixelSize: columns.fontSize
            text: modelData
        }
    }
}
