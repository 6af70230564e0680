import QtQuick
import Nimbra.Engine
import Nimbra.Framework

// The look of an AmountDialog. With `showsLimits` it is for taking a seat, otherwise for adding to one's own.
ModalDialog {
    id: dialog

    property bool showsLimits: false
    property string minimumHeading
    property string maximumHeading
    // The caption of the check box. A dialog without one has no box.
    property alias optionText: option.text
    readonly property real figureWidth: (contentWidth - 2 * Theme.spacingSmall) / 3

    panelWidth: 800
    buttons: [
        ActionButton { objectName: "cancelButton"; width: 260; kind: ActionButton.Quiet; text: qsTr("^cancel") },
        ActionButton { objectName: "confirmButton"; width: 260; text: qsTr("^confirm") }
    ]

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.spacingSmall

        Figure {
            width: dialog.figureWidth
            visible: dialog.showsLimits
            heading: dialog.minimumHeading
            valueName: "minimumText"
        }
        Figure {
            width: dialog.figureWidth
            visible: dialog.showsLimits
            heading: dialog.maximumHeading
            valueName: "maximumText"
        }
        Figure {
            width: dialog.showsLimits ? dialog.figureWidth : 400
            heading: qsTr("^balance")
            valueName: "accountText"
        }
    }
    AmountPicker { objectName: "amountPicker"; width: dialog.contentWidth }
    CheckToggle {
        id: option

        objectName: "optionToggle"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 320
        visible: text !== ""
        framed: true
    }
    Caption { objectName: "holdSeatText"; width: dialog.contentWidth; visible: text !== ""; color: Theme.goldLight }
}
