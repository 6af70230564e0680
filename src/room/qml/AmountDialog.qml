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

    panelWidth: 800
    buttons: [
        ActionButton { objectName: "cancelButton"; width: 260; kind: ActionButton.Quiet; text: qsTr("^cancel") },
        ActionButton { objectName: "confirmButton"; width: 260; text: qsTr("^confirm") }
    ]

    TermRow {
        TermLine {
            width: parent.termWidth
            visible: dialog.showsLimits
            label: dialog.minimumHeading
            amountName: "minimumText"
        }
        TermLine {
            width: parent.termWidth
            visible: dialog.showsLimits
            label: dialog.maximumHeading
            amountName: "maximumText"
        }
        TermLine {
            width: dialog.showsLimits ? parent.termWidth : 400
            label: qsTr("^balance")
            amountName: "accountText"
        }
    }
    AmountPicker { objectName: "amountPicker"; width: dialog.contentWidth }
    CheckToggle {
        id: option

        objectName: "optionToggle"
        width: dialog.contentWidth
        visible: text !== ""
    }
    Caption { objectName: "holdSeatText"; width: dialog.contentWidth; visible: text !== ""; color: Theme.goldLight }
}
