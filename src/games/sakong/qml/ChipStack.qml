pragma ComponentBehavior: Bound
import QtQuick
import Nimbra.Engine
import Nimbra.Framework

// The look of a ChipStackView: a column of up to fifteen chips, seen from the side, over the amount.
Item {
    id: stack

    width: 96
    height: 120

    Repeater {
        model: 15

        Picture {
            required property int index

            objectName: "chip" + index
            x: (stack.width - width) / 2
            y: 70 - 5 * index
            width: 48
            height: 30
            visible: false

            Caption {
                objectName: "chipText"
                anchors { fill: parent; topMargin: 2; bottomMargin: 10 }
                color: "white"
                style: Text.Outline
                styleColor: Theme.room
                font { pixelSize: 14; bold: true }
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 10
            }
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
