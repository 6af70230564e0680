import QtQuick
import Nimbra.Engine

// The progressive jackpot, with its two ticking digits.
Row {
    spacing: 2

    Picture {
        anchors.verticalCenter: parent.verticalCenter
        width: 48
        height: 48
        name: "icons/trophy"
        tint: Theme.gold
    }
    Caption {
        height: Theme.actionHeight
        leftPadding: 10; rightPadding: 16
        color: Theme.textMuted
        font { bold: true; capitalization: Font.AllUppercase; letterSpacing: 2 }
        text: qsTr("^jackpot")
    }
    // Empty until the master names an amount, and the ticking digits with it.
    Caption {
        id: amount
        objectName: "jackpotText"
        height: Theme.actionHeight
        color: Theme.goldLight
        font { pixelSize: 40; bold: true }
    }
    Caption {
        visible: amount.text !== ""
        height: Theme.actionHeight
        color: Theme.gold
        font { pixelSize: 40; bold: true }
        text: "."
    }
    Caption {
        objectName: "fakeAmount1"
        visible: amount.text !== ""
        width: 24
        height: Theme.actionHeight
        color: Theme.gold
        font { pixelSize: 40; bold: true }
        text: "0"
    }
    Caption {
        objectName: "fakeAmount2"
        visible: amount.text !== ""
        width: 24
        height: Theme.actionHeight
        color: Theme.gold
        font { pixelSize: 40; bold: true }
        text: "0"
    }
}
