import QtQuick
import Nimbra.Engine
import Nimbra.Framework

// The look of a CoinStack: the chips of a bet in a small grid, and the amount beneath them.
Item {
    id: stack

    width: 100
    height: 92

    Grid {
        objectName: "chipGrid"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: amount.top; bottomMargin: 2 }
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
        maximumWidth: stack.width + 20
        visible: text !== ""
        text: ""
    }

    Template {
        objectName: "chipTemplate"

        Picture { width: 32; height: 32; name: "chips/white" }
    }
}
