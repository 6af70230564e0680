import QtQuick
import Nimbra.Framework

// The progressive jackpot, in the top bar. The table shows this place where the room has a jackpot; the pill in it
// shows once the server has named the amount, as at the other tables, rather than as a title over nothing, and until
// then takes no room in the bar.
Item {
    objectName: "jackpotMeter"
    implicitWidth: pill.visible ? pill.implicitWidth : 0
    implicitHeight: pill.implicitHeight

    JackpotPill {
        id: pill

        objectName: "jackpotPill"
        anchors.fill: parent
        amountName: "jackpotAmount"
        visible: amount !== ""
    }
}
