pragma ComponentBehavior: Bound
import QtQuick
import Nimbra.Engine
import Nimbra.Framework

// The look of a ChipStackView: a column of up to fifteen chips, seen from the side, over the amount. Each chip's
// denomination stands on its light face in dark letters, no smaller than the body text, to read on a phone.
Item {
    id: stack

    width: 96
    height: 120

    Repeater {
        model: 15

        Chip {
            required property int index

            objectName: "chip" + index
            x: (stack.width - width) / 2
            y: 36 - 5 * index
            width: 84
            height: 54
            visible: false
            captionName: "chipText"
            caption.anchors.margins: 0
            caption.anchors.topMargin: 3
            caption.anchors.bottomMargin: 16
            caption.anchors.leftMargin: 6
            caption.anchors.rightMargin: 6
            caption.font.pixelSize: Theme.fontLarge
            caption.minimumPixelSize: Theme.fontBody
        }
    }
    Badge {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        height: 30
        captionName: "amountText"
        textColor: "white"
        fontSize: 20
        maximumWidth: 150
    }
}
