pragma ComponentBehavior: Bound
import QtQuick
import Nimbra.Engine
import Nimbra.Framework

// The look of a ChipStackView: a column of up to fifteen chips, seen from the side, over the amount. Each chip's
// denomination stands on its light face in dark letters, no smaller than the body text, to read on a phone.
Item {
    id: stack

    // A full column is short, so that it stands between a seat and the felt's middle with room for the amount under
    // it: each chip shows 2 of its edge under the next.
    width: columnWidth
    height: 96

    readonly property real columnWidth: 68
    readonly property real step: 2

    Repeater {
        model: 15

        Chip {
            required property int index

            objectName: "chip" + index
            x: (stack.width - width) / 2
            y: 28 - stack.step * index
            width: stack.columnWidth
            height: 44
            visible: false
            captionName: "chipText"
            caption.anchors.margins: 0
            caption.anchors.topMargin: 2
            caption.anchors.bottomMargin: 12
            caption.anchors.leftMargin: 3
            caption.anchors.rightMargin: 3
            caption.font.pixelSize: Theme.fontBody
            caption.minimumPixelSize: Theme.fontBody
        }
    }
    // The bet spot's distance across from the felt's middle, set when the stack is placed for its spot: the amount's
    // side is the spot's, so that it stays put while the stack flies to or from its spot.
    property real spotX: 0
    // Under the column, as wide as its words: one wider than the column reaches out towards the felt's middle only
    // beside a side seat, whose plate stands close on its other side, and elsewhere from the column's middle.
    readonly property int reach: Math.abs(spotX) < 300 ? 0 : spotX < 0 ? 1 : -1
    // What the stack draws across, from its left: the column, or its amount where that is wider.
    readonly property real drawnLeft: Math.min(0, amount.x)
    readonly property real drawnRight: Math.max(width, amount.x + amount.width)
    Badge {
        id: amount

        x: (stack.width - width) / 2 + stack.reach * Math.max(0, width - stack.columnWidth) / 2
        // Its lower edge a unit inside the stack's, which keeps a bottom seat's full column and its amount between
        // the message beside the banker above and the player's own cards below.
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 1
        height: 30
        captionName: "amountText"
        textColor: "white"
        fontSize: 20
        maximumWidth: 150
    }
}
