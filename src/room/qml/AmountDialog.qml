import QtQuick
import Nimbra.Engine
import Nimbra.Framework

// The look of an AmountDialog, in the one form of every table's money dialogs. With `showsLimits` it is for taking a
// seat, and shows the least and the most that the seat takes; otherwise it is for adding to one's own.
MoneyDialog {
    id: dialog

    property bool showsLimits: false
    property string minimumHeading
    property string maximumHeading
    // The caption of the check box. A dialog without one has no box.
    property alias optionText: option.text

    balanceName: "accountText"
    terms: [
        TermLine {
            width: dialog.termWidth
            visible: dialog.showsLimits
            label: dialog.minimumHeading
            amountName: "minimumText"
        },
        TermLine {
            width: dialog.termWidth
            visible: dialog.showsLimits
            label: dialog.maximumHeading
            amountName: "maximumText"
        }
    ]

    AmountPicker { objectName: "amountPicker"; width: dialog.contentWidth }
    CheckToggle {
        id: option

        objectName: "optionToggle"
        width: dialog.contentWidth
        visible: text !== ""
    }
    Caption { objectName: "holdSeatText"; width: dialog.contentWidth; visible: text !== ""; color: Theme.goldLight }
}
