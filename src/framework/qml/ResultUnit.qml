import QtQuick
import Nimbra.Engine

// A seat's result as one unit at every table: its amount on the one result pill and its tag, the winner's ribbon or
// a loser's, joined to it one gap apart and as high. The unit lays the two out one of two ways, chosen by the room
// the seat gives it: in a row, level, the tag after the amount in the row's direction, which a seat turns towards the
// felt's middle; or, where the row is wider than that room, stacked, the tag centred over the amount. Where a slot has
// no room for the ribbon's word, the ribbon bears the round's win mark, a wreath, in its place.
Item {
    id: unit

    // The one gap between the amount and its tag.
    readonly property real gap: 2
    // The amount, whose text, tone and tone's colour the table writes; and the ribbon, which the table shows for a win.
    readonly property alias pill: pill
    readonly property alias ribbon: ribbon
    property alias pillName: pill.objectName
    property alias pillCaptionName: pill.captionName
    property alias ribbonName: ribbon.objectName
    property alias ribbonCaptionName: ribbon.captionName
    // A table whose code writes the amount's words and their colour on a holder of their own names the holder, and
    // hides and shows it; the pill takes its words and its tone from their sign.
    readonly property alias amount: amount
    property alias amountName: amount.objectName
    // The ribbon's width, and its short form, for a slot with no room for its word: the wreath in the middle of its
    // band where the word stands.
    property real ribbonWidth: 132
    property bool ribbonMark: false
    // The ribbon's word: the winner's, or the table's own word for the win.
    property string ribbonText: qsTr("^winner")
    // A table whose seat tags a loss too, with its word: the ribbon then bears that word in the pill's lost tone.
    property bool lossTagged: false
    property string lossText
    // How the row runs, and how wide the seat's room for it is: a row wider than that stacks.
    property int layoutDirection: Qt.LeftToRight
    property real room: Infinity

    readonly property bool amountShown: amount.visible && pill.visible
    readonly property Item tag: ribbon.visible ? ribbon : lossRibbon.visible ? lossRibbon : null
    readonly property real tagWidth: tag ? tag.width : 0
    readonly property bool stacked: pill.width + gap + ribbonWidth > room
    // Where the pill's top stands in the unit: a seat that keeps its amount in one place places the unit by it.
    readonly property real pillTop: stacked && tag ? pill.height + gap : 0
    readonly property bool rightwards: layoutDirection === Qt.LeftToRight

    implicitWidth: stacked ? Math.max(amountShown ? pill.width : 0, tagWidth)
        : (amountShown ? pill.width : 0) + tagWidth + (amountShown && tag ? gap : 0)
    implicitHeight: stacked ? (amountShown ? pill.height : 0) + (tag ? pill.height : 0)
        + (amountShown && tag ? gap : 0) : pill.height
    width: implicitWidth
    height: implicitHeight

    Item {
        id: amount

        property string text
        property color textColor: Theme.textGain

        x: unit.stacked ? (unit.width - width) / 2 : unit.rightwards || !unit.tag ? 0 : unit.tagWidth + unit.gap
        y: unit.pillTop
        width: pill.width
        height: pill.height

        ResultPill {
            id: pill

            text: amount.text
            tone: amount.objectName === "" ? ResultPill.Even
                : amount.text.startsWith("-") ? ResultPill.Lost : ResultPill.Won
        }
    }
    Banner {
        id: ribbon

        x: unit.stacked ? (unit.width - width) / 2
            : unit.rightwards ? (unit.amountShown ? pill.width + unit.gap : 0) : 0
        width: unit.ribbonWidth
        height: pill.height
        text: unit.ribbonMark ? "" : unit.ribbonText

        // As large as the band holds it, up to the ribbon's whole width, so that it reads as a wreath on a phone too.
        Picture {
            x: (parent.width - width) / 2
            y: parent.height * 0.41 - height / 2
            width: Math.min(parent.height * 0.72, parent.width)
            height: width
            visible: unit.ribbonMark
            name: "icons/laurel"
            tint: Theme.textOnGold
        }
    }
    Banner {
        id: lossRibbon

        objectName: "lossSign"
        x: ribbon.x
        width: unit.ribbonWidth
        height: pill.height
        visible: unit.lossTagged && !ribbon.visible
        text: unit.lossText
        tint: pill.lostColor
        textColor: Theme.text
    }
}
