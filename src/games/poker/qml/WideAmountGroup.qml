import QtQuick
import Nimbra.Engine

// The amount and its slider, over the three decisions.
Item {
    id: group

    property alias stayText: stay.text
    property alias confirmText: confirm.text

    anchors.fill: parent
    visible: false

    Row {
        objectName: "amountRow"
        spacing: Theme.spacingSmall

        Row {
            objectName: "sliderControls"
            spacing: 4

            // Locked to all the chips, each is drawn half seen.
            IconButton { objectName: "buttonDecrease"; iconName: "minus"; opacity: enabled ? 1 : 0.5 }
            AmountSlider { objectName: "slider"; width: group.width - 296; opacity: enabled ? 1 : 0.5 }
            IconButton { objectName: "buttonIncrease"; iconName: "plus"; opacity: enabled ? 1 : 0.5 }
        }
        Caption {
            objectName: "amountText"
            width: 160
            height: Theme.controlHeight
            color: Theme.goldLight
            font { pixelSize: Theme.fontLarge; bold: true }
        }
    }
    Row {
        anchors.bottom: parent.bottom
        spacing: Theme.spacingSmall

        ActionButton { objectName: "foldButton"; width: 130; kind: ActionButton.Danger; text: qsTr("^fold") }
        ActionButton { id: stay; objectName: "stayButton"; width: group.width - 306; kind: ActionButton.Positive }
        ActionButton { id: confirm; objectName: "confirmButton"; width: 160 }
    }
}
