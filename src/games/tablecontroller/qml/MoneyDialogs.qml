import QtQuick
import Nimbra.Engine
import Nimbra.Framework
import Nimbra.TableController

// The three dialogs that move money from the wallet to a seat, in the one form of every table's money dialogs.
Item {
    anchors.fill: parent
    z: 100

    // The terms, the amount and the toggle, then Cancel and Sit down.
    MoneyDialog {
        id: sitIn

        objectName: "sitInPanel"
        title: qsTr("^buy_in")
        balanceName: "currentBalanceText"
        backName: "closeButton"
        confirmText: qsTr("^sit_down")
        terms: [
            TermLine {
                id: minimum
                width: sitIn.termWidth
                label: qsTr("^minimum_buyin")
                amountName: "minimumBuyInAmountText"
            },
            TermLine {
                objectName: "minimumDealerText"
                width: sitIn.termWidth
                height: minimum.height
                label: qsTr("^least_dealer_buy_in")
                amountName: "minimumDealerAmountText"
            }
        ]

        MoneyControls { width: sitIn.contentWidth }
        CheckToggle { objectName: "sitAsDealerToggle"; width: sitIn.contentWidth; text: qsTr("^sit_as_dealer") }
    }

    // Asked of a seat below the least it may hold: the way back is to stand up.
    MoneyDialog {
        id: buyBack

        objectName: "buyInPanel"
        title: qsTr("^buy_back")
        balanceName: "bankRoll"
        backName: "giveUpButton"
        backText: qsTr("^stand_up")

        MoneyControls { width: buyBack.contentWidth }
        Caption {
            width: buyBack.contentWidth
            height: 66
            wrapMode: Text.Wrap
            text: qsTr("^seat_below_minimum")
        }
    }

    MoneyDialog {
        id: topUp

        objectName: "topUpPanel"
        title: qsTr("^top_up")
        balanceName: "bankRoll"
        backName: "closeButton"

        MoneyControls { width: topUp.contentWidth }
    }
}
