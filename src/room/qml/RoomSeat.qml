import QtQuick
import Nimbra.Engine
import Nimbra.Framework

// The look of a SeatView. A game's cards go above `z` 2 and below 5.
Item {
    id: seat

    property alias highlighted: plate.highlighted
    property alias halo: plate.halo
    property alias pictureHidden: plate.pictureHidden
    // Where a status lies: its badge is centred on this.
    readonly property alias statusSlot: underlay
    // In the top row the slot above the picture would reach into the top bar: there it stands beside the picture,
    // on the side away from the felt's centre, as close to the picture as what lies over it allows, so that it reads
    // as this seat's and not the next one's.
    // A seat may keep its status under its plate instead, where another mark takes the place beside the picture.
    property bool statusBelow: false
    // And its winner's ribbon there too, which then takes the slot as it does above the picture.
    property bool ribbonBelow: false
    // The slot's top under the plate, down from the plate's foot: a game that floats the seat's result from the foot
    // keeps the slot clear below the float while it rises, and lets it slide back once the float is gone.
    property real statusBelowGap: 4
    property bool statusSlides: false
    // A game may stand it beside the picture everywhere, on a side of its own choosing (-1 the left, 1 the right),
    // with the slot's lower edge this far down the seat.
    property int statusSide: 0
    property real statusBesideBottom: 0
    // The lower edge of the slot above the picture, down from the seat's top: over the picture's rim, or above the
    // cards with a clear gap where a game's cards lie over the picture.
    property real statusAboveBottom: 8
    // Above the picture a status is centred on it, or, where a game's bet lies close beside the picture, starts 4
    // inside the picture's ring and grows away from the bet: 1 towards the right, -1 towards the left.
    property int statusAway: 0
    // The reserved countdown's pill reaches this far above and under its two lines: a game whose top row has little
    // room under the top bar draws it closer round them.
    property real reservedMargin: 2
    readonly property real pictureEdge: plate.pictureSize / 2 - 4
    readonly property alias pictureSize: plate.pictureSize
    readonly property bool statusBeside: !statusBelow
                                         && (statusSide !== 0 || y + statusAboveBottom - 48 < Theme.barHeight)
    readonly property bool statusOnTheLeft: statusSide !== 0 ? statusSide < 0 : onTheLeft
    // Which end of the slot a status keeps to as it grows: 1 its left end, growing to the right, -1 its right end,
    // growing to the left, 0 neither, centred in it.
    readonly property int statusGrows: statusBeside ? (statusOnTheLeft ? -1 : 1) : statusAway
    // From the plate's middle to the near end of the slot beside the picture: the picture's half and a gap, or more
    // where a game's cards lie over the picture and reach further.
    property real statusInset: 44
    readonly property bool onTheLeft: x + width / 2 < (parent ? parent.width / 2 : 0)
    // A won round takes the status slot: the ribbon stands there in place of the last action.
    readonly property bool wins: winner.visible
    // Where the winner's ribbon stands, for what a game lays beside it.
    readonly property alias ribbon: winner
    // A game whose top row has little room under the top bar gives every seat a narrower ribbon, and so a lower one.
    property real ribbonWidth: 176
    // Its height, where a game keeps a narrower ribbon as high as its others: 0 gives the ribbon's own for its width.
    property real ribbonHeight: 0
    // The ribbon's lower edge, down from the seat's top: a game whose cards reach the top of the picture raises it
    // clear of them.
    property real ribbonBottom: 4
    // And a game whose seat holds a mark above the cards' end stands the ribbon this far aside, to the right.
    property real ribbonShift: 0
    // A game whose upper seats have room under their plates stands a chat message there, clear of the picture,
    // rather than over the picture.
    property bool chatBelowWhenHigh: false
    // A game may stand it under the plate at every height, where the seat above leaves no room over its own.
    property bool chatUnder: false
    // Above the plate, a message's lower edge this far down from the seat's top (its tail reaches 10 below that): a
    // game whose cards lie over the picture raises it clear of them.
    property real chatAboveBottom: -6
    // A game may stand it beside the picture instead, on a side of its own (-1 the left, 1 the right), pointing at
    // the picture, where neither above nor under the plate has room: its near end this far from the plate's middle.
    property int chatBeside: 0
    property real chatBesideInset: plate.pictureSize / 2 + 8
    // Beside the picture, a message stands at the picture's height, or with this, clear above the plate's top edge,
    // where the plate of a seat below in the column leaves no room under its own plate.
    property bool chatBesideHigh: false
    // A game whose outer seats stand close to the canvas's edges keeps a message above or under the plate inside
    // the table, this far from its edges, rather than centred on the plate.
    property real chatInsideBy: -1
    // A game whose seats have a clearer place for a message near the one above gives it as a shift from there: this
    // far to the right, and this far up.
    property real chatShift: 0
    property real chatLift: 0
    // A game whose seats stand close keeps a message's three lines narrower, or closer together, with less room
    // above and under them.
    property real chatWidth: 220
    property real chatLineSpacing: 0
    property real chatPadding: 7
    // And the room beside them, which a seat whose message stands between close plates takes in.
    property real chatSidePadding: 14
    // And one whose seats have room for two lines only, wider, gives them.
    property int chatLines: 3
    // Above or under the plate, a message that stands aside of its seat may point its tail at the seat's middle,
    // rather than down from its own, and keep one end where it stands, however long, from its drawn width.
    property bool chatTailAtSeat: false
    // Above the plate, a message may instead keep one end this far from the plate's middle and grow away from it (1
    // its left end, growing right; -1 its right end, growing left), its tail at that end, where its middle would lie
    // over something of the seat's own.
    property int chatFromEnd: 0
    property real chatEndAt: 0
    property real chatTailSize: 14
    // A game whose message may stand over the seat's own picture draws the seat's emoji over the message, whole.
    property bool emojiOverChat: false
    readonly property bool emojiShown: emoji.opacity > 0 && emoji.visible
    readonly property alias chatDrawnWidth: chat.width
    // Whether a message shows, for a game whose seats stand close to draw the seat that speaks over its neighbours.
    readonly property bool chatShown: chat.opacity > 0
    readonly property alias chatDrawnHeight: chat.height

    width: plate.width
    height: plate.height

    SeatPlate { id: plate }
    // The status slot, above the picture and clear of it, or beside the picture hugging it: the reserved countdown,
    // and at a betting seat its last action. Its pill is drawn for the countdown's two lines only, since every other
    // status is a badge of its own. It is low enough to pass under the plate of a seat that stands close above.
    Rectangle {
        id: underlay

        objectName: "StatusUnderlay"
        // Its near end `statusInset` out from the plate's middle beside the picture, `pictureEdge` in above it.
        x: seat.statusGrows === 0 ? (seat.width - width) / 2
            : seat.width / 2 + seat.statusGrows * (seat.statusBeside ? seat.statusInset : -seat.pictureEdge)
              - (seat.statusGrows < 0 ? width : 0)
        y: seat.statusBelow ? seat.height + seat.statusBelowGap
                            : !seat.statusBeside ? seat.statusAboveBottom - height
                                                 : seat.statusBesideBottom > 0 ? seat.statusBesideBottom - height : 0
        // The countdown's pill fits its words, so that beside the picture they stand as close to it as the pill.
        width: reserved.visible ? Math.min(seat.width + 8, reserved.contentWidth + 28) : seat.width + 8
        height: reserved.visible ? reserved.height + 2 * seat.reservedMargin : 40
        radius: 20
        visible: false
        // Above the picture, or under the plate where the ribbon stands there too, a winner's ribbon takes the slot
        // while it is shown, the countdown's as well as the last action's, since the two stand in one place.
        opacity: winner.visible && (seat.statusBelow ? seat.ribbonBelow : !seat.statusBeside) ? 0 : 1
        color: reserved.visible ? Theme.shade : "transparent"

        Behavior on y {
            enabled: seat.statusSlides
            NumberAnimation { duration: 200; easing.type: Easing.OutCubic }
        }
    }
    // Two lines, the word and the seconds left.
    Caption {
        id: reserved

        objectName: "Status_Reserved"
        anchors.centerIn: underlay
        width: parent.width
        height: 44
        visible: false
        opacity: underlay.opacity
        color: Theme.goldLight
        lineHeightMode: Text.FixedHeight
        lineHeight: 22
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.fontSmall
        elide: Text.ElideNone
        font { pixelSize: Theme.fontSmall; bold: true }
    }
    // Over the seat, centred on its plate and ending where the cards begin, at every seat alike; the top row stands
    // low enough to keep it out of the top bar.
    Banner {
        id: winner

        objectName: "winnerSign"
        captionName: "winnerText"
        x: (seat.width - width) / 2 + seat.ribbonShift
        y: seat.ribbonBottom - height
        z: 5
        width: seat.ribbonWidth
        height: seat.ribbonHeight || implicitHeight
        visible: false
        text: qsTr("^winner")
    }
    Picture {
        id: emoji

        objectName: "emoji"
        x: (seat.width - width) / 2
        y: -8
        z: seat.emojiOverChat ? 8 : 6
        width: 100
        height: 100
    }
    ChatBubble {
        id: chat

        readonly property real topBarBottom: 8 + Theme.controlHeight + 6 - seat.y
        readonly property bool below: seat.chatUnder
                                      || seat.chatBelowWhenHigh && seat.chatAboveBottom - height < topBarBottom

        objectName: "chatBubble"
        readonly property real centred: (seat.width - width) / 2

        maximumWidth: seat.chatWidth
        lineSpacing: seat.chatLineSpacing
        padding: seat.chatPadding
        sidePadding: seat.chatSidePadding
        lines: seat.chatLines
        tailAt: seat.chatFromEnd !== 0 ? (seat.chatFromEnd > 0 ? Theme.radius + 7 : width - Theme.radius - 7)
                : seat.chatTailAtSeat ? Math.max(Theme.radius + 7,
                                                 Math.min(width - Theme.radius - 7, seat.width / 2 - x))
                : -1
        tailSize: seat.chatTailSize

        x: seat.chatFromEnd !== 0 ? seat.width / 2 + seat.chatEndAt - (seat.chatFromEnd < 0 ? width : 0)
           : (seat.chatBeside !== 0 ? seat.width / 2 + (seat.chatBeside > 0 ? seat.chatBesideInset
                                                                           : -seat.chatBesideInset - width)
            : seat.chatInsideBy < 0 || !seat.parent ? centred
            : Math.max(seat.chatInsideBy - seat.x,
                       Math.min(centred, seat.parent.width - seat.chatInsideBy - seat.x - width)))
           + seat.chatShift
        // At a seat near the top there is no room above: the message keeps clear of the scene's top bar and grows
        // down over the picture, or, where the game asks, stands under the plate pointing up at it.
        y: (seat.chatBeside !== 0 && seat.chatBesideHigh ? plate.pictureSize - 10 - height
            : seat.chatBeside !== 0 ? (plate.pictureSize - height) / 2
            : below ? seat.height + 6 : Math.max(seat.chatAboveBottom - height, topBarBottom))
           - seat.chatLift
        z: 7
        pointsUp: below && seat.chatBeside === 0
        pointsSide: -seat.chatBeside
    }
}
