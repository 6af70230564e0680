import QtQuick
import Nimbra.Engine
import Nimbra.Framework

// The look of an AmountControls. The field holds plain digits, so while nobody types, a label with the grouped amount
// lies over it.
FocusScope {
    id: controls

    objectName: "amountControls"
    height: picker.height

    AmountPicker {
        id: picker

        width: parent.width
        // Only one of the two amounts is drawn at a time.
        amountColor: controls.activeFocus ? Theme.goldLight : "transparent"
    }
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 6
        width: 380
        height: Theme.actionHeight - 12
        visible: !controls.activeFocus
        color: Theme.surfaceSunken

        Caption {
            objectName: "amountText"
            anchors.fill: parent
            color: Theme.goldLight
            font { pixelSize: Theme.fontTitle; bold: true }
        }
    }
}
