import QtQuick
import Nimbra.Engine

// A seat's result as one unit at every table: its amount on the one result pill and, for a win, the winner's ribbon
// joined to it on one line, one gap apart, level with it and as high. The ribbon comes after the amount in the row's
// direction, which a seat turns towards the felt's middle. Where a slot has no room for the ribbon's word, the ribbon
// bears the round's win mark, a wreath, in its place.
Row {
    id: unit

    // The one gap between the amount and its ribbon.
    readonly property real gap: 2
    // The amount, whose text, tone and tone's colour the table writes; and the ribbon, which the table shows for a win.
    readonly property alias pill: pill
    readonly property alias ribbon: ribbon
    property alias pillName: pill.objectName
    property alias pillCaptionName: pill.captionName
    property alias ribbonName: ribbon.objectName
    property alias ribbonCaptionName: ribbon.captionName
    // The ribbon's width, and its short form, for a slot with no room for its word: the wreath in the middle of its
    // band where the word stands.
    property real ribbonWidth: 132
    property bool ribbonMark: false

    spacing: gap

    ResultPill {
        id: pill
    }
    Banner {
        id: ribbon

        width: unit.ribbonWidth
        height: pill.height
        text: unit.ribbonMark ? "" : qsTr("^winner")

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
}
