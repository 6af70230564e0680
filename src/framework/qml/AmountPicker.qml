import QtQuick
import Nimbra.Engine

// The look of a SliderTextCompoundView: the amount, over a slider between minus and plus.
Item {
    id: picker

    // Whether the amount can be typed.
    property bool editable: true
    // The colour of the typed amount; clear where a scene lays its own label of the amount over it.
    property color amountColor: Theme.goldLight

    implicitWidth: 600
    implicitHeight: 156

    TextEntry {
        objectName: "amountField"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(picker.width, 400)
        height: Theme.actionHeight
        readOnly: !picker.editable
        maximumLength: 32
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        horizontalAlignment: TextInput.AlignHCenter
        color: picker.amountColor
        font.pixelSize: Theme.fontTitle
        font.bold: true
    }
    IconButton {
        id: minus

        objectName: "buttonDecrease"
        anchors { left: parent.left; bottom: parent.bottom }
        width: Theme.actionHeight
        height: Theme.actionHeight
        iconName: "minus"
    }
    AmountSlider {
        objectName: "slider"
        anchors { left: minus.right; right: plus.left; margins: Theme.spacing; verticalCenter: minus.verticalCenter }
    }
    IconButton {
        id: plus

        objectName: "buttonIncrease"
        anchors { right: parent.right; bottom: parent.bottom }
        width: Theme.actionHeight
        height: Theme.actionHeight
        iconName: "plus"
    }
}
