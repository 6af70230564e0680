import QtQuick
import Nimbra.Engine
import Nimbra.Framework

// The look of a CoinStack: the chips of a bet in a small grid, and the amount beneath them, or over their foot where
// the stack lies in a band too low for both. The chips shrink to the stack's height and width rather than leave it.
Item {
    id: stack

    property bool amountOver: false

    width: 100
    height: 92

    Grid {
        id: chips

        objectName: "chipGrid"
        readonly property real room: stack.amountOver ? stack.height : amount.y - 2

        x: (stack.width - width) / 2
        y: (stack.amountOver ? stack.height : amount.y - 2) - height
        scale: Math.min(1, room / height, stack.width / width)
        transformOrigin: Item.Bottom
        columns: 1
        // The chips of a column lie on one another.
        rowSpacing: -26
        columnSpacing: 2
    }
    Badge {
        id: amount

        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        height: 30
        kind: Badge.Shade
        textColor: Theme.goldLight
        captionName: "amountText"
        maximumWidth: stack.amountOver ? stack.width : stack.width + 20
        visible: text !== ""
        text: ""
    }

    Template {
        objectName: "chipTemplate"

        Picture { width: 32; height: 32; name: "chips/white" }
    }
}
