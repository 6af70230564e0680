pragma ComponentBehavior: Bound
import QtQuick
import Nimbra.Engine
import Nimbra.Framework

// The look of a ChipStackView: a column of up to fifteen chips, seen from the side, over the amount. Each chip's
// face is a band across it, in letters as large as the table's smallest.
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
            y: 50 - 5 * index
            width: 64
            height: 40
            visible: false
            captionName: "chipText"
            caption.anchors.margins: 0
            caption.anchors.topMargin: 3
            caption.anchors.bottomMargin: 12
            caption.anchors.leftMargin: 4
            caption.anchors.rightMargin: 4
            caption.color: "white"
            caption.style: Text.Outline
            caption.styleColor: Theme.room
            caption.font.pixelSize: Theme.fontSmall
            caption.minimumPixelSize: Theme.fontSmall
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
