pragma ComponentBehavior: Bound
import QtQuick
import Nimbra.Engine
import Nimbra.Framework

// The look of a PotView: three stacks of up to five chips behind the amount.
Item {
    id: pot

    component Stack: Item {
        id: stack

        property real step

        Repeater {
            model: 5

            Picture {
                required property int index

                objectName: "chip" + index
                x: -20
                y: -stack.step * index
                width: 40
                height: 26
                visible: false
            }
        }
    }

    // The amount's size: a table whose pots stand close side by side draws it down to the small text's.
    property alias amountSize: amount.fontSize
    // The room at each end of the amount, and the pill's fill: a pot that stands close by a picture or on the rail
    // gives its amount less room and a fill that hides what lies under it.
    property alias amountPadding: amount.endPadding
    property alias amountFill: amount.color
    // How far each chip of a stack stands above the one under it: a table whose pots stand in rows close above each
    // other piles them closer.
    property real chipStep: 5

    objectName: "pot"
    width: 110
    height: 72

    Stack { objectName: "leftStack"; step: pot.chipStep; x: pot.width / 2 - 35; y: 13 }
    Stack { objectName: "rightStack"; step: pot.chipStep; x: pot.width / 2 + 35; y: 13 }
    Stack { objectName: "mainStack"; step: pot.chipStep; x: pot.width / 2; y: 17 }
    Badge {
        id: amount

        objectName: "amountPlate"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        height: 30
        captionName: "amountText"
        textColor: "white"
        fontSize: 22
        maximumWidth: 150
    }
}
