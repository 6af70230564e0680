import QtQuick
import Nimbra.Engine
import Nimbra.TableController

// The three dialogs that move money from the wallet to a seat.
Item {
    anchors.fill: parent
    z: 100

    ModalDialog {
        objectName: "sitInPanel"
        title: qsTr("^buy_in")
        closeName: "closeButton"

        MoneyLine { text: qsTr("^balance"); amountName: "currentBalanceText" }
        MoneyLine { text: qsTr("^column_min_buy_in"); amountName: "minimumBuyInAmountText" }
        MoneyLine {
            objectName: "minimumDealerText"
            text: qsTr("^least_dealer_buy_in")
            amountName: "minimumDealerAmountText"
        }
        MoneyControls { width: parent.width }

        buttons: [
            CheckToggle {
                objectName: "sitAsDealerToggle"
                width: 300
                height: Theme.actionHeight
                framed: true
                text: qsTr("^sit_as_dealer")
            },
            ActionButton { objectName: "confirmButton"; width: 290; text: qsTr("^sit_down") }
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
