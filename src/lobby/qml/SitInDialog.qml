import QtQuick
import Nimbra.Engine
import Nimbra.Framework

ModalDialog {
    id: dialog

    title: qsTr("^buy_in")
    panelWidth: 800

    // The terms side by side, each under its label; the second is hidden at some games.
    TermRow {
        id: terms

        TermLine { id: first; width: terms.termWidth; labelName: "TextLabel1"; amountName: "Text1"; noteName: "Note1" }
        TermLine {
            objectName: "TextGroup_2"
            width: terms.termWidth
            height: first.height
            labelName: "TextLabel2"
            amountName: "Text2"
        }
        TermLine {
            width: terms.termWidth
            height: first.height
            label: qsTr("^balance")
            amountName: "Text_YourAccountChips"
        }
    }
    AmountPicker { objectName: "amountPicker"; width: dialog.contentWidth }
    CheckToggle {
        objectName: "Button_CheckBox_SitInAsDealer"
        width: dialog.contentWidth
        text: qsTr("^sit_as_dealer")
    }
    CheckToggle { objectName: "Toggle_CheckBox_FastRoom"; width: dialog.contentWidth; text: qsTr("^fast_room") }

    buttons: [
        ActionButton { objectName: "Button_Cancel"; kind: ActionButton.Quiet; text: qsTr("^cancel") },
        ActionButton { objectName: "Button_ConfirmSitIn"; text: qsTr("^sit_down") }
    ]
}
