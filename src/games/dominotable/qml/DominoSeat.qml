import QtQuick
import Nimbra.Engine
import Nimbra.Framework
import Nimbra.Room

// One seat of a domino or banker table, centred on (cx, cy). The tiles lie at (tilesX, tilesY) from the seat's
// centre and the bet at (chipsX, chipsY), both in the canvas's own downward units.
Place {
    id: seat

    // Where a seat of a table that turns its seats stands now. A table that does not sets the seat's places itself.
    property SeatPlace place: null
    property real tilesX: place ? place.tilesX : 0
    property real tilesY: place ? place.tilesY : 110
    property real chipsX: place ? place.chipsX : 0
    property real chipsY: place ? place.chipsY : -110
    property real pileAmountY: place ? place.pileAmountY : 8
    property real tileWidth: 34
    // The size of the pair totals' digits over the seat's tiles, and the height of their boxes, which end on the
    // tiles. Over the own hand at the bottom, whose tiles are large, the total keeps the body size, in a box that
    // leaves the room above the hand to the row over it.
    property int pointSize: Theme.fontBody
    property real pointHeight: 28
    property real tileHeight: tileWidth * 2
    // From one tile to the next; below 0 the later ones lie over the earlier.
    property real tileGap: 3
    // How many tiles a seat holds: the row is centred on that many.
    property int tileSlots: 4
    // The player's own seat, whose plate is framed in gold as at every table; a winner wears the ribbon instead.
    property bool highlighted: false
    // The won amount stands above the seat, unless its tiles lie there.
    readonly property bool tilesAbove: tilesY < -60
    // Where the result bubble stands: over the seat (0), or beside the picture, to its left (-1) or right (1).
    property int resultSide: place ? place.resultSide : 0
    property real resultX: place ? place.resultX : 0
    property real resultY: place ? place.resultY : tilesAbove ? 4 : 52
    // Where the bubble's bottom stands instead, when it grows upwards from there, as a held seat's two lines do.
    property real resultBottom: place ? place.resultBottom : NaN
    property real winAmountY: place ? place.winAmountY : tilesAbove ? 40 : -30
    property real winAmountX: place ? place.winAmountX : 0
    readonly property bool resultOverBet: place ? place.resultOverBet : false
    // Where its chat bubble stands, and how wide it may grow: see `SeatPlace`.
    property bool chatBelow: place ? place.chatBelow : false
    property real chatNearEdge: place ? place.chatNearEdge : NaN
    property real chatWidth: place ? place.chatWidth : 220
    property int chatLines: place ? place.chatLines : 3
    // While the winner's ribbon shows, where the place moves the bubble aside for the result.
    readonly property bool chatAside: result.ribbon.visible && place !== null
        && (!isNaN(place.resultChatNearEdge) || place.resultChatUnder)
    // Nothing of the seat's lies beside its plate: no tiles, dealt or shown, no bet, no mark, status or result, as
    // between rounds; a table may then stand its chat bubble right by the plate.
    readonly property bool rowEmpty: hiddenRow.visibleChildren.length === 0 && shownRow.visibleChildren.length === 0
        && stack.visibleChildren.length === 0 && marks.visibleChildren.length === 0 && !betResult.visible
        && !result.amount.visible && !result.ribbon.visible
    // The player's own hand lies at the bottom of the table, and only there, in `handPlace`, beside the seats on the
    // table; its total and its name then stand just above it, nearer it than anything of the row above, rather than
    // at an empty place by the seat, and follow it where it moves.
    property bool handAtBottom: false
    property Item handPlace: null
    readonly property point handTop: handAtBottom && handPlace
        ? Qt.point(handPlace.x + handPlace.width / 2 - x, handPlace.y - 2 - y) : Qt.point(0, 0)

    // The picture's size; a table whose seats stand in close rows gives a smaller one, and the seat is as much shorter.
    property alias pictureSize: plate.pictureSize

    cx: place ? place.cx : 0
    cy: place ? place.cy : 0
    width: 148
    height: plate.implicitHeight

    // A taken seat's plate stands here instead, and its sit button is neither seen nor pressed.
    Item {
        anchors.fill: parent
        visible: !plate.visible

        SitButton { objectName: "seatButton"; anchors.centerIn: parent; text: qsTr("^sit") }
    }

    // Where chips paid to the seat land, under its plate: in its box of the name and the balance, which hides a chip
    // whole, and not by the picture, whose round edge would let it show between the two; see `SeatPlace`.
    Item {
        objectName: "purse"
        z: -1
        x: parent.width / 2 + (seat.place ? seat.place.purseX : 0)
        y: parent.height - (seat.place ? seat.place.purseRise : 29)
        width: 0
        height: 0
    }
    SeatPlate {
        id: plate

        objectName: "profile"
        anchors.fill: parent
        highlighted: seat.highlighted
        halo: TurnRing { objectName: "timer"; anchors.fill: parent; visible: false }
    }

    // The face-down tiles' holder: the pool's tiles come under it as they are dealt, and code places them in its
    // slots, `gap` apart and centred on the row, from the end next to the plate: from the right where the row lies
    // left of the plate, so that a row that is not full yet stands by its own plate, not off it.
    Item {
        id: hiddenRow

        readonly property bool fromRight: seat.tilesX < 0 && Math.abs(seat.tilesX) > seat.width / 2
        readonly property int slots: seat.tileSlots
        readonly property real tileWidth: seat.tileWidth
        readonly property real tileHeight: seat.tileHeight
        readonly property real gap: seat.tileGap

        objectName: "cardHolder"
        visible: !seat.handAtBottom
        x: seat.width / 2 + seat.tilesX - width / 2
        y: seat.height / 2 + seat.tilesY - height / 2
        width: seat.tileSlots * (seat.tileWidth + seat.tileGap) - seat.tileGap
        height: seat.tileHeight
    }
    Item {
        id: shownRow

        x: hiddenRow.x
        y: hiddenRow.y
        width: hiddenRow.width
        height: hiddenRow.height
        visible: !seat.handAtBottom

        TileSlot { objectName: "shown0"; x: 0 * (seat.tileWidth + seat.tileGap); width: seat.tileWidth
                   height: seat.tileHeight }
        TileSlot { objectName: "shown1"; x: 1 * (seat.tileWidth + seat.tileGap); width: seat.tileWidth
                   height: seat.tileHeight }
        TileSlot { objectName: "shown2"; x: 2 * (seat.tileWidth + seat.tileGap); width: seat.tileWidth
                   height: seat.tileHeight }
        TileSlot { objectName: "shown3"; x: 3 * (seat.tileWidth + seat.tileGap); width: seat.tileWidth
                   height: seat.tileHeight }
    }

    // Where a table lays the player's own revealed hand at the seat, past its column rather than by its plate, the
    // hand wears the gold frame of the own seat, as its plate does, so that it reads as the player's.
    property bool framesShown: false

    Rectangle {
        objectName: "shownFrame"
        x: hiddenRow.x - 4
        y: hiddenRow.y - 4
        width: hiddenRow.width + 8
        height: hiddenRow.height + 8
        visible: seat.framesShown && shownRow.visible && shownRow.visibleChildren.length > 0
        radius: Theme.radius
        color: "transparent"
        border { width: 2; color: Theme.gold }
    }

    // Each total stands over its pair: the first two tiles, and the last two. Its digit is drawn at its size, never
    // shrunk to its box: the box may be less tall than the font's line, whose room above and under the digit then
    // reaches past it, and the digit stands whole in it, just over the tiles.
    Caption {
        objectName: "point01"
        x: seat.handAtBottom ? seat.handTop.x - width / 2 : hiddenRow.x + seat.tileWidth + seat.tileGap / 2 - width / 2
        y: seat.handAtBottom ? seat.handTop.y - height : hiddenRow.y - height
        width: 40
        height: seat.handAtBottom ? 28 : seat.pointHeight
        color: Theme.goldLight
        font.bold: true
        font.pixelSize: seat.handAtBottom ? Theme.fontBody : seat.pointSize
        fontSizeMode: Text.FixedSize
        style: Text.Outline
    }
    Caption {
        objectName: "point02"
        x: hiddenRow.x + 3 * seat.tileWidth + 2.5 * seat.tileGap - width / 2
        y: hiddenRow.y - height
        width: 40
        height: seat.pointHeight
        color: Theme.goldLight
        font.bold: true
        font.pixelSize: seat.pointSize
        fontSizeMode: Text.FixedSize
        style: Text.Outline
    }

    // Under the seat's tiles, so that a tile dealt past the bet flies over it.
    Item {
        objectName: "chips"
        z: -1
        x: seat.width / 2 + seat.chipsX
        y: seat.height / 2 + seat.chipsY
        width: 0
        height: 0

        Item { id: stack; objectName: "stack"; anchors.centerIn: parent; width: 0; height: 0 }
        // Just under the pile's lowest chip, so that nothing of the seat's own covers it.
        PileAmount { objectName: "amountText"; y: seat.pileAmountY }
    }

    // A special hand is named under its tiles, clear of the won amount, on the gold badge of every hand's name.
    Badge {
        objectName: "jackpotTypeText"
        x: hiddenRow.x + hiddenRow.width / 2 - width / 2
        y: hiddenRow.y + hiddenRow.height + 2
        z: 4
        visible: false
        kind: Badge.Gold
        maximumWidth: Math.max(hiddenRow.width + 40, 150)
    }
    BankerMark {
        objectName: "dealerMark"
        pictureSize: seat.pictureSize
        z: 3
        visible: false
    }
    // The hand's name, in the one look of a hand's name at the card tables: a gold badge in its place under the
    // cards, or over them where they lie above the seat's picture or at the bottom.
    Badge {
        objectName: "handRank"
        readonly property real room: Math.max(seat.handAtBottom && seat.handPlace ? seat.handPlace.width
                                                                                  : hiddenRow.width + 20,
                                              seat.place ? seat.place.rankWidth : 150)

        // Where the cards lie beside the plate, along the row from their near edge, rightwards (1) or leftwards (-1),
        // or centred under them and never nearer the plate than that edge where the place says so; else centred (0).
        readonly property bool centred: seat.place !== null && seat.place.rankCentred
        readonly property int along: Math.abs(seat.tilesX) <= seat.width / 2 ? 0 : seat.tilesX > 0 ? 1 : -1
        readonly property real middle: hiddenRow.x + hiddenRow.width / 2 - width / 2
        // Over the hand at the bottom, centred on it where it can, but never over its first card and never past its
        // right end: so it keeps well apart from the name of the row above, which ends by the hand's left end, and
        // the two never read as one line.
        readonly property real ownLeft: seat.handAtBottom && seat.handPlace
            ? seat.handTop.x - seat.handPlace.width / 2 + seat.handPlace.width / seat.tileSlots : 0
        readonly property real rowEnd: hiddenRow.x + hiddenRow.width - width
        x: seat.handAtBottom
            ? Math.min(Math.max(seat.handTop.x - width / 2, ownLeft), seat.handTop.x + seat.handPlace.width / 2 - width)
            : along > 0 ? (centred ? Math.max(middle, hiddenRow.x) : hiddenRow.x)
            : along < 0 ? (centred ? Math.min(middle, rowEnd) : rowEnd)
            : middle
        y: seat.handAtBottom ? seat.handTop.y - height
            : seat.tilesAbove ? hiddenRow.y - height - 2
            : hiddenRow.y + hiddenRow.height + (seat.place ? seat.place.rankGap : 2)
        z: 4
        maximumWidth: room
        visible: false
        kind: Badge.Gold
        captionName: "handRankText"
    }
    // Where the seat's status, its last action and its winner's mark stand: over the seat, or beside its picture and
    // clear of its ring.
    readonly property real statusX: resultSide === 0 ? width / 2 + resultX
        : width / 2 + resultSide * (pictureSize / 2 + 8)
    readonly property real statusY: isNaN(resultBottom) ? resultY : resultBottom
    // How tall a status of one line is in the current language, and the ribbon with it where they stand over the bet.
    readonly property real statusHeight: Math.max(40, oneLine.implicitHeight + 12)

    Caption { id: oneLine; visible: false; font.pixelSize: Theme.fontSmall; text: qsTr("^lose") }

    // The seat's last action stands in the place of its status and result, beside its picture, as the bubble does.
    Item {
        id: marks

        x: seat.statusX
        y: seat.statusY
        z: 4

        Mark { objectName: "mark0"; kind: Badge.Neutral; text: qsTr("^fold")
               side: seat.resultSide; growsUp: !isNaN(seat.resultBottom) }
        Mark { objectName: "mark1"; kind: Badge.Shade; text: qsTr("^check")
               side: seat.resultSide; growsUp: !isNaN(seat.resultBottom) }
        Mark { objectName: "mark2"; kind: Badge.Positive; text: qsTr("^call")
               side: seat.resultSide; growsUp: !isNaN(seat.resultBottom) }
        Mark { objectName: "mark3"; kind: Badge.Gold; text: qsTr("^raise")
               side: seat.resultSide; growsUp: !isNaN(seat.resultBottom) }
        Mark { objectName: "mark4"; kind: Badge.Danger; text: qsTr("^all_in")
               side: seat.resultSide; growsUp: !isNaN(seat.resultBottom) }
    }

    // The won or lost amount and the seat's result's tag, in the one result unit of every table: green with "+" for
    // a win, red with "-" for a loss, under the winner's ribbon, or, where the result takes the bet's place, under the
    // tag that says the status's word for the win or the loss, in the tag's own letters. The seat's room is too
    // narrow for the two in a row, and the unit stacks them. The amount stands in one place: over the bet's place it
    // meets the status, and stands there alike where no status shows, as at the banker's seat; elsewhere under the
    // winner's ribbon's place. The table writes the amount's words and their colour.
    readonly property real ribbonHeight: 40

    ResultUnit {
        id: result

        readonly property real pillY: !seat.resultOverBet ? seat.winAmountY + seat.ribbonHeight + 4
            : seat.statusY + (betResult.visible ? betResult.height : seat.statusHeight)
        // While the tag stands in the place of the status, whose bubble then gives way to it.
        readonly property bool overStatus: seat.resultOverBet && betResult.visible && tag !== null

        x: (seat.width - width) / 2 + seat.winAmountX
        y: pillY - pillTop
        z: 5
        room: seat.width
        amountName: "winAmount"
        amount.visible: false
        pill.height: seat.place ? seat.place.winAmountHeight : pill.pillHeight
        pill.fontSize: pill.height < pill.pillHeight ? Theme.fontSmall : Theme.fontBody
        ribbonName: "winnerSign"
        ribbonCaptionName: "winnerText"
        ribbon.visible: false
        lossTagged: seat.resultOverBet && betResult.visible && betResult.text === oneLine.text
        lossText: betResult.text
    }
    Bubble {
        id: betResult

        objectName: "betResult"
        x: seat.resultSide === 0 ? seat.statusX - width / 2 : seat.resultSide > 0 ? seat.statusX : seat.statusX - width
        y: isNaN(seat.resultBottom) ? seat.statusY : seat.statusY - height
        // Under the result's tag while that says its words in its place: the bubble then keeps the pile under it
        // hidden, and its own words give way to the tag's.
        z: result.overStatus ? 3 : 5
        // The one style of status: a dark pill, under white words or a held seat's red count; solid where it stands
        // over the bet's place, so that no chip shows through it.
        radius: height / 2
        color: seat.resultOverBet ? Theme.surfaceSunken : Theme.shade
        textOpacity: result.overStatus ? 0 : 1
        // There it is as tall as the ribbon, so that a won and a lost amount stand alike.
        minimumHeight: seat.resultOverBet ? seat.statusHeight : 0
        border.width: 0
    }
    // What the player says, in the chat bubble of every table, pointing at its own seat from beside, over or under
    // its plate, off its picture and every seat's name, balance and tiles; over or under the plate it is centred on
    // it and 12 clear of the canvas's edges, whole units as it is laid out.
    // While the seat's result shows, the result keeps its place and the bubble stands aside, as the place says.
    ChatBubble {
        readonly property real nearEdge: seat.chatAside ? seat.place.resultChatNearEdge : seat.chatNearEdge
        readonly property bool beside: !isNaN(nearEdge)
        readonly property bool underResult: seat.chatAside && seat.place.resultChatUnder
        readonly property real widest: seat.chatAside ? seat.place.resultChatWidth : seat.chatWidth

        objectName: "chatBox"
        captionName: "text"
        readonly property real shift: underResult ? seat.place.resultChatShift : 0

        x: !beside ? (seat.width - width) / 2 + shift : seat.width / 2 + nearEdge - (nearEdge < 0 ? width : 0)
        y: beside ? (seat.chatAside ? seat.place.resultChatTop
                     : seat.place && !isNaN(seat.place.chatTop) ? seat.place.chatTop : (seat.height - height) / 2)
            : underResult ? result.pillY + result.pill.height + 6
            : seat.chatBelow ? seat.height + 6 : -height - 6
        z: 6
        pointsUp: !beside && (seat.chatBelow || underResult)
        // Moved aside under the won amount, its tail stays under the amount's end, pointing up at it.
        tailAt: shift === 0 ? -1 : shift > 0 ? 24 : width - 24
        pointsSide: !beside ? 0 : nearEdge > 0 ? -1 : 1
        sideTailAt: seat.chatAside || !seat.place ? -1 : seat.place.chatTailAt
        maximumWidth: beside ? widest
            : Math.min(widest, 2 * Math.floor(Math.min(seat.x + seat.width / 2,
                                                       seat.parent.width - seat.x - seat.width / 2) - 13))
        lines: seat.chatAside ? seat.place.resultChatLines : seat.chatLines
        lineSpacing: seat.place ? seat.place.chatLineSpacing : 0
        padding: seat.place ? seat.place.chatPadding : 7
        sidePadding: seat.place ? seat.place.chatSidePadding : 14
        visible: false
    }
}
