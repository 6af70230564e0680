pragma ComponentBehavior: Bound
import QtQuick
import Nimbra.Engine
import Nimbra.Framework

// The look of a ChipStackView: a column of up to fifteen chips, seen from the side, over the amount. Each chip's
// denomination stands on its light face in dark letters, no smaller than the body text, to read on a phone.
Item {
    id: stack

    width: 96
    height: 120

    // The column's width; an amount wider than it reaches out only towards the felt's centre, so that a long one
    // under a side seat's bet keeps off that seat's plate beside it, and from the middle elsewhere; under the
    // banker's neighbours' bets outward instead, away from the banker's points under the middle of the top row.
    readonly property real columnWidth: 84
    readonly property int towardsTheCentre: parent ? Math.sign(parent.width / 2 - x - width / 2) : 0
    // How far above the felt's middle the bet's own place is, which it keeps also while it flies there or away.
    property real homeHeight: 0
    readonly property int reach: homeHeight > 90 ? -towardsTheCentre : towardsTheCentre

    Repeater {
        model: 15

        Chip {
            required property int index

            objectName: "chip" + index
            x: (stack.width - width) / 2
            y: 36 - 4 * index
            width: stack.columnWidth
            height: 54
            visible: false
            captionName: "chipText"
            caption.anchors.margins: 0
            caption.anchors.topMargin: 3
            caption.anchors.bottomMargin: 16
            caption.anchors.leftMargin: 6
            caption.anchors.rightMargin: 6
            caption.font.pixelSize: Theme.fontLarge
            caption.minimumPixelSize: Theme.fontBody
        }
    }
    Badge {
        readonly property real beyond: Math.max(0, width - stack.columnWidth) / 2

        x: (stack.width - width) / 2 + stack.reach * beyond
        anchors.bottom: parent.bottom
        height: 30
        captionName: "amountText"
        textColor: "white"
        fontSize: 20
        maximumWidth: 150
    }
}
