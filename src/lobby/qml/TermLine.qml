import QtQuick
import Nimbra.Engine

// A label on the left and its amount on the right.
Item {
    property alias label: caption.text
    property alias labelName: caption.objectName
    property alias amountName: amount.objectName

    width: parent ? parent.width : 0
    height: 36

    Caption { id: caption; width: parent.width * 0.45; height: 36; horizontalAlignment: Text.AlignLeft; color: Theme.textMuted }
    Caption { id: amount; x: caption.width; width: parent.width - x; height: 36; horizontalAlignment: Text.AlignRight; font.bold: true; text: "0" }
}
