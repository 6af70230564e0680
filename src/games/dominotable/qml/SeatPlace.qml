import QtQml

// One place round a table's felt, for a table that turns its seats: where a seat stands and where its tiles, its
// bet, its result and its won amount lie from there, in the canvas's own downward units. The defaults are those of a
// seat whose tiles lie under it.
QtObject {
    property real cx
    property real cy
    property real tilesX: 0
    property real tilesY: 110
    property real chipsX: 0
    property real chipsY: -110
    // How far under the pile's foot its amount stands: by default it meets the foot of the lowest chip, over which
    // the stacks stand; where a pile is mostly a single chip, wholly under it.
    property real pileAmountY: 8
    // Where chips paid to the seat land under its plate's box of the name and the balance: how far right of the
    // plate's middle, and how far over the plate's foot. A seat that chips reach from above lands them at the box's
    // end towards them and low in it, so that on their straight way in they pass under the box alone, never through
    // the gap between the round picture and the box.
    property real purseX: 0
    property real purseRise: 29
    // Where the result bubble stands: over the seat (0), or beside the picture, to its left (-1) or right (1).
    property int resultSide: 0
    // How far right of the plate's middle a bubble over the seat stands, and its top.
    property real resultX: 0
    property real resultY: 52
    // Where the bubble's bottom stands instead, when it grows upwards from there, as a held seat's two lines do.
    property real resultBottom: NaN
    // The top of the result: the won amount, or, unless the result takes the bet's place, the winner's ribbon with
    // the amount right under it.
    property real winAmountY: -30
    // Whether the status and the won or lost amount stand over the bet's own place, as at the banker tables: then the
    // status is solid and the amount stands right under it, so that the two hide a pile that is still there whole.
    property bool resultOverBet: false
    // How far the won amount stands from the plate's middle, to the right, and how tall its pill is: lower than the
    // one result pill, its words are the small size, as a hand's name's are, so that a row that holds both keeps them
    // apart.
    property real winAmountX: 0
    property real winAmountHeight: 36
    // How far under the seat's tiles, where they lie beside the plate, the badge of its hand's name stands.
    property real rankGap: 2
    // How wide the badge of the seat's hand's name may grow along its row before its words shrink to fit.
    property real rankWidth: 150
    // Whether that badge, where the tiles lie beside the plate, stands centred under them, never nearer the plate
    // than their near edge, rather than growing from their near edge away from it.
    property bool rankCentred: false
    // Where the seat's chat bubble stands: above its plate, pointing down at it; under it, pointing up, where
    // `chatBelow`; or, where `chatNearEdge` is a number, beside the plate, its near edge that far right of the plate's
    // middle (left where it is below 0), level with the plate's middle and pointing at it. It grows no wider than
    // `chatWidth`, in no more than `chatLines`. Beside the plate, where `chatTop` is a number, its top stands that far
    // under the plate's rather than level with its middle.
    property bool chatBelow: false
    property real chatNearEdge: NaN
    property real chatTop: NaN
    // Where down a bubble beside the plate its tail stands, from its top: in its middle while below 0.
    property real chatTailAt: -1
    property real chatWidth: 220
    property int chatLines: 3
    // Where rows stand close, its lines may stand this far apart, closer than the font's own spacing (0 keeps it), and
    // the room above and under them be taken in, so that it leaves room between the rows' bubbles.
    property real chatLineSpacing: 0
    property real chatPadding: 7
    property real chatSidePadding: 14
    // While the seat's winner's ribbon shows, the result has its place, and the bubble stands elsewhere: beside the
    // plate as `chatNearEdge` says, its top `resultChatTop` under the plate's, where `resultChatNearEdge` is a number;
    // under the won amount, pointing up at the seat, where `resultChatUnder`; else where it always stands. It then
    // grows no wider than `resultChatWidth`, in no more than `resultChatLines`.
    property real resultChatNearEdge: NaN
    property real resultChatTop: 0
    property bool resultChatUnder: false
    // How far right of the middle under the won amount that bubble stands, its tail still under the amount.
    property real resultChatShift: 0
    property real resultChatWidth: chatWidth
    property int resultChatLines: chatLines
}
