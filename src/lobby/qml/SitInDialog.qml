import QtQuick
import Nimbra.Engine
import Nimbra.Framework

ModalDialog {
    id: dialog

    title: qsTr("^buy_in")

    Column {
        width: dialog.contentWidth

        TermLine { labelName: "TextLabel1"; amountName: "Text1" }
        TermLine { objectName: "TextGroup_2"; labelName: "TextLabel2"; amountName: "Text2" }
        TermLine { label: qsTr("^balance"); amountName: "Text_YourAccountChips" }
    }
    AmountPicker { objectName: "amountPicker"; width: dialog.contentWidth }
    CheckToggle { objectName: "Button_CheckBox_SitInAsDealer"; width: dialog.contentWidth; text: qsTr("^sit_as_dealer") }
    CheckToggle { objectName: "Toggle_CheckBox_FastRoom"; width: dialog.contentWidth; text: qsTr("^fast_room") }

    buttons: [
        ActionButton { objectName: "Button_Cancel"; kind: ActionButton.Quiet; text: qsTr("^cancel") },
        ActionButton { objectName: "Button_ConfirmSitIn"; text: qsTr("^sit_down") }
    ]
}
