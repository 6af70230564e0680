import QtQuick
import Nimbra.Engine
import Nimbra.Framework

// The table's prompts and notices. Those that end the visit come last, and so lie on top.
Item {
    anchors.fill: parent
    z: 110

    component Question: Caption {
        width: parent ? parent.width : 0
        height: 110
        wrapMode: Text.Wrap
        font.pixelSize: Theme.fontLarge
    }

    ModalDialog {
        objectName: "offerAsDealerDialog"
        title: qsTr("^banker")

        Question { text: qsTr("^dealer_seat_offer") }

        buttons: [
            ActionButton { objectName: "declineButton"; kind: ActionButton.Quiet; text: qsTr("^no") },
            ActionButton { objectName: "acceptButton"; text: qsTr("^yes") }
        ]
    }
    ModalDialog {
        objectName: "continuePlay"

        Question { objectName: "continuePlayText" }

        buttons: ActionButton { objectName: "continueButton"; width: 290; text: qsTr("^continue") }
    }

    MessageDialog { objectName: "notEnoughChips"; message: qsTr("^not_enough_chips") }
    MessageDialog { objectName: "tooMuchMoneyDialog"; message: qsTr("^chips_too_much") }
    MessageDialog { objectName: "failedRequestQuickSeatDialog"; message: qsTr("^no_seat_found") }
    MessageDialog { objectName: "sameIpDialog"; message: qsTr("^same_address_at_table") }
    MessageDialog { objectName: "generalDialog" }
    MessageDialog { objectName: "DealerWaitingList" }
    MessageDialog { objectName: "awayDisconnectedDialog" }
    MessageDialog { objectName: "disconnectedDialog" }
}
