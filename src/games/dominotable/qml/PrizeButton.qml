import QtQuick
import QtQuick.Templates as T
import Nimbra.Engine
import Nimbra.Framework

// The prize list's button: the jackpot's pill of every table, the jackpot's name over a fold mark where the other
// tables name the amount. Code shows the mark down while the list is shut and up while it is open.
T.Button {
    implicitWidth: pill.implicitWidth
    implicitHeight: pill.implicitHeight
    focusPolicy: Qt.NoFocus
    padding: 0
    background: null
    contentItem: null

    JackpotPill {
        id: pill

        anchors.fill: parent

        Picture {
            objectName: "image"
            x: pill.amountBox.x + (pill.amountBox.width - width) / 2
            y: pill.amountBox.y + (pill.amountBox.height - height) / 2
            width: 32
            height: 32
        }
    }
}
