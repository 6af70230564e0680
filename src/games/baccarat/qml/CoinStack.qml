pragma ComponentBehavior: Bound

import QtQuick
import Nimbra.Engine
import Nimbra.Framework

// The look of a CoinStack: the chips of a bet in a small grid, and the amount beneath them, or over the lowest chip
// where the stack lies in a band too low for both. The chips shrink to the stack's height and width rather than leave
// it. Each column is a pile of lying chips, as at the other tables: every chip shows its striped edge, the top one its
// face too, and each lies over the one below it.
Item {
    id: stack

    property bool amountOver: false
    // The widest the amount may grow, and the room at each end of its text.
    property real amountWidth: amountOver ? width : width + 20
    property real amountPadding: 12
    // A lying chip's picture is 100 by 64, of which its edge is 12.
    readonly property real chipWidth: 36
    readonly property real chipHeight: chipWidth * 0.64
    readonly property real chipThickness: chipWidth * 0.12

    width: 100
    height: 92

    Grid {
        id: chips

        objectName: "chipGrid"
        // Where the chips' foot stands: above the amount, or behind its middle where the amount lies over it. A pile
        // that keeps nearly its size above the amount stands there, so that a single chip is never hidden by its
        // amount. They keep a hair off the stack's edges, and so off what lies beyond them.
        readonly property real above: amount.y - 3
        readonly property bool behindAmount: stack.amountOver && height * 0.85 > above - 1
        readonly property real room: behindAmount ? amount.y + amount.height / 2 - 1 : above

        x: (stack.width - width) / 2
        y: room - height
        scale: Math.min(1, (room - 1) / height, stack.width / width)
        transformOrigin: Item.Bottom
        columns: 1
        // The chips of a column lie on one another: each is as far above the next as a chip is thick.
        rowSpacing: stack.chipThickness - stack.chipHeight
        columnSpacing: 2
    }
    Badge {
        id: amount

        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        height: 30
        kind: Badge.Shade
        textColor: Theme.goldLight
        captionName: "amountText"
        maximumWidth: stack.amountWidth
        endPadding: stack.amountPadding
        visible: text !== ""
        text: ""
    }

    Template {
        objectName: "chipTemplate"

        Picture {
            // The higher a chip, the later it is drawn.
            z: -y
            width: stack.chipWidth
            height: stack.chipHeight
            name: "chips/white_side"
        }
    }
}
