import QtQuick
import Nimbra.Engine

// A seat's won or lost amount, in the one look of a result at every table: a pill of one height with one corner and
// one outline, its amount in the body's bold type, whole, after the table's own mark (its `picture`) where it has
// one. Its fill is its tone's, in the colours of the table's own family: a table gives its own colour for a tone
// through the tone's colour, and never paints the fill itself.
Badge {
    id: pill

    enum Tone { Won, Lost, Even }

    // A pill's one height: the body's type and the room above and below it that a phone's half scale still reads.
    readonly property real pillHeight: 36

    property int tone: ResultPill.Even
    property color wonColor: Theme.positive
    property color lostColor: Theme.danger
    property color evenColor: Theme.shade

    // The badge's kind that reads as the tone, for code that asks a badge whether it tells of a gain or a loss.
    kind: tone === ResultPill.Won ? Badge.Positive : tone === ResultPill.Lost ? Badge.Danger : Badge.Shade
    implicitHeight: pillHeight
    height: pillHeight
    fontSize: Theme.fontBody
    endPadding: 14
    maximumWidth: 320
    color: tone === ResultPill.Won ? wonColor : tone === ResultPill.Lost ? lostColor : evenColor
    // The same light rim on every fill, so that a black loss reads on a dark felt as a green win does.
    border.width: 2
    border.color: Theme.text
}
