import QtQuick
import Nimbra.Engine
import Nimbra.Framework
import Nimbra.TableController

// The three dialogs that move money from the wallet to a seat.
Item {
    anchors.fill: parent
    z: 100

    // Laid out as the lobby's buy-in: the terms in tiles, the amount, the toggle, then Cancel and Sit down.
    ModalDialog {
        id: sitIn

        objectName: "sitInPanel"
        title: qsTr("^buy_in")
        panelWidth: 800

        TermRow {
            id: terms

            TermLine {
                id: minimum
                width: terms.termWidth
                label: qsTr("^minimum_buyin")
                amountName: "minimumBuyInAmountText"
            }
            TermLine {
                objectName: "minimumDealerText"
                width: terms.termWidth
                height: minimum.height
                label: qsTr("^least_dealer_buy_in")
                amountName: "minimumDealerAmountText"
            }
            TermLine {
                width: terms.termWidth
                height: minimum.height
                label: qsTr("^balance")
                amountName: "currentBalanceText"
            }
        }
        MoneyControls { width: sitIn.contentWidth }
        CheckToggle { objectName: "sitAsDealerToggle"; width: sitIn.contentWidth; text: qsTr("^sit_as_dealer") }

        buttons: [
            ActionButton { objectName: "closeButton"; kind: ActionButton.Quiet; text: qsTr("^cancel") },
            ActionButton { objectName: "confirmButton"; text: qsTr("^sit_down") }
        ]
    }

    ModalDialog {
        objectName: "buyInPanel"
        title: qsTr("^buy_back")

        Caption { width: parent.width; height: 66; wrapMode: Text.Wrap; text: qsTr("^seat_below_minimum") }
        MoneyLine { text: qsTr("^balance"); amountName: "bankRoll" }
        MoneyControls { width: parent.width }

        buttons: [
            ActionButton { objectName: "giveUpButton"; width: 290; kind: ActionButton.Quiet; text: qsTr("^stand_up") },
            ActionButton { objectName: "confirmButton"; width: 290; text: qsTr("^confirm") }
        ]
    }

    ModalDialog {
        objectName: "topUpPanel"
        title: qsTr("^top_up")
        closeName: "closeButton"

        MoneyLine { text: qsTr("^balance"); amountName: "bankRoll" }
        MoneyControls { width: parent.width }

        buttons: ActionButton { objectName: "confirmButton"; width: 290; text: qsTr("^confirm") }
    }
}
