import QtQuick
import Nimbra.Engine

// The one form of the dialogs that bring money to a seat at every table, the buy-in, the buy-back and the top-up: the
// title, the terms in tiles with the player's balance last, what the table shows between (the amount's picker, a
// toggle, a line), then the way back and the confirmation side by side, at one width.
ModalDialog {
    id: dialog

    // Tiles before the balance's, such as the least and the most that a seat takes.
    property alias terms: termRow.data
    property alias balanceName: balance.amountName
    // The way back: its objectName and its words. It is "Cancel" unless the table gives it more to do.
    property alias backName: back.objectName
    property alias backText: back.text
    property alias confirmText: confirm.text
    // The width of each of two or three tiles.
    readonly property alias termWidth: terms.termWidth

    // As wide as the lobby's buy-in, and its two buttons of the one width of an action button, as there.
    panelWidth: 800
    buttons: [
        ActionButton { id: back; objectName: "cancelButton"; kind: ActionButton.Quiet; text: qsTr("^cancel") },
        ActionButton { id: confirm; objectName: "confirmButton"; text: qsTr("^confirm") }
    ]

    TermRow {
        id: terms

        // Two or three tiles share the row; the balance alone stands in its middle, wider. A row that shows no tile
        // is no width, and takes no place in this one.
        readonly property bool balanceAlone: termRow.width === 0

        Row {
            id: termRow

            spacing: terms.spacing
        }
        TermLine {
            id: balance

            width: terms.balanceAlone ? 400 : terms.termWidth
            label: qsTr("^balance")
        }
    }
}
