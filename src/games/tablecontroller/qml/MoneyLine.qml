import QtQuick
import Nimbra.Engine

// A line of a money dialog: what it is on the left, the amount on the right.
Item {
    property alias text: caption.text
    // The objectName of the amount, for code that writes it.
    property alias amountName: amount.objectName

    width: parent ? parent.width : 0
    height: 32

    Caption {
        id: caption

        width: parent.width / 2
        height: parent.height
        color: Theme.textMuted
        horizontalAlignment: Text.AlignLeft
        fontSizeMode: Text.HorizontalFit
    }
    Caption {
        id: amount

        anchors { left: caption.right; right: parent.right }
        height: parent.height
        color: Theme.gold
        font.bold: true
        horizontalAlignment: Text.AlignRight
        fontSizeMode: Text.HorizontalFit
    }
}
