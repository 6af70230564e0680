pragma ComponentBehavior: Bound

import QtQuick
import Nimbra.Engine
import Nimbra.Framework

// The look of a SeatView, 148 x 142, centred at (cx, cy). A game's children lie above the plate and below the result.
Place {
    id: seat

    // Set by the code on seat 0.
    property bool isDealerSeat: false
    property alias halo: plate.halo
    property alias pictureSize: plate.pictureSize
    property bool showsSubmittedMark: true
    // The slot of the seat's status ("reserved") and its result, from the seat's top: above the plate where the seats
    // leave room for it, so that neither covers the picture.
    property real statusY: -40
    // Lays the slot beside the plate, on the side of the felt's centre, for a seat with no room above or below it.
    property bool slotBeside: false
    // Centres the result over the plate, for a seat with something of its own on each side.
    property bool centresResult: false
    // The result's own top, from the seat's top, where the status slot's place is taken beside the seat.
    property real resultY: statusY
    // How much further towards the felt a result lies, where the rail's curve lies under its slot: above or below the
    // plate from the seat's outer edge, beside it past the plate's corner.
    property real resultShift: 0
    // The widest the result and the winner's ribbon may grow: the slot's width.
    property real resultWidth: 164
    // The room at each end of the result's text, and the text's size.
    property real resultPadding: 14
    property int resultFontSize: Theme.fontBody
    // The ribbon's width.
    property real ribbonWidth: Math.min(132, resultWidth)
    // The ribbon bears the round's win mark, a wreath, in place of its word, for a slot with no room for the word. It
    // is the win's own, apart from the jackpot's trophy.
    property bool ribbonMark: false
    // How far a slot beside the plate reaches into the plate's empty corner beside the picture.
    property real slotInset: 0
    // The result alone may lie beside the plate, and reach further into its corner or less, where the status keeps
    // its own place.
    property bool resultBeside: slotBeside
    property real resultInset: slotInset
    // The lines of the status: "reserved" and its count stand on two, unless the game writes them on one.
    property int statusLines: 2
    // The status's top, from the seat's top: above the plate it grows upwards, away from the picture, unless the
    // seat gives it a top of its own.
    property real statusTop: slotBeside ? statusY + 4 : statusY + 32 - 32 * statusLines
    // How far the status lies from the slot's middle towards the felt.
    property real statusShift: 0
    property real statusWidth: Math.min(132, resultWidth - 20)
    // Where the status shares its place with the result, it gives way while the result shows, and comes back after.
    property bool statusGivesWay: false
    readonly property bool statusHidden: statusGivesWay && resultRow.pill.visible
    // Whether the seat is held for a player who stepped away, its "reserved" shown, for a game that lays its other
    // marks by it.
    readonly property bool isReserved: reserved.visible
    // How far the points pill's middle lies from the plate's, towards the felt: beside the picture, past the plate;
    // and its top, from the seat's top.
    property real scoreShift: 92
    property real scoreY: 16
    // The points pill's width, and the size of its figures, where a table has room for larger ones; a note in words
    // on two lines keeps the small size.
    property real scoreWidth: 62
    property int scoreFontSize: Theme.fontSmall
    // A seat close under the top bar keeps the banker mark this much lower, round its picture, on the felt.
    property real bankerMarkLowered: 0
    // A picture before the result's amount, for a game that marks the result beyond its sign.
    property string resultPicture
    // Where the seat has no room above its picture for what its player says, the bubble stands beside the picture
    // towards the felt's middle, at most this wide, in at most this many lines.
    property bool chatBeside: false
    property real chatBesideWidth: 220
    property int chatBesideLines: 3
    // The bubble beside the picture stands on its other side instead, away from the felt's middle, past the banker
    // mark, where the seat keeps its own things on the side of the felt's middle.
    property bool chatOutward: false
    // Where a game keeps its own things in the room above the picture, the bubble stands below the plate instead,
    // pointing up at it; and how many lines a bubble above or below may take, and how wide it may be there.
    property bool chatBelow: false
    property int chatLines: 3
    property real chatWidth: 220
    // How wide a bubble above the picture may grow where a single line fits there.
    property real chatLineWidth: chatWidth
    // Where a game has no room by the picture at some moment, as at its result, the bubble stands aside: its near
    // edge this far from the plate's middle towards the felt, its middle this far below the seat's top, its tail
    // pointing back at the seat, in `chatLines`.
    property bool chatAside: false
    property real chatAsideX: 0
    property real chatAsideY: 0
    // A table may give a bubble beside the picture a top or a bottom of its own, from the seat's top, where the bubble
    // would cover something there (the seat's result), and set its lines closer and its room about them.
    property real chatBesideTop: NaN
    // Where set, how far a bubble beside the picture keeps from the seat's middle, past what stands beside it there.
    property real chatBesideGap: NaN
    property real chatBesideBottom: NaN
    property real chatLineSpacing: 0
    property real chatPadding: 7
    property real chatSidePadding: 14
    // A table whose seats leave none of the places above free at some moment places the bubble itself: either its
    // middle over the seat's, as far as the canvas leaves room (its sides up to `chatPlacedReach` from the canvas's
    // middle), with its tail up or down at the seat's middle, or its near edge `chatPlacedNear` from the seat's middle
    // on `chatPlacedSide` (1 right, -1 left), its tail out of that edge back at the seat. `chatPlacedY` is its top
    // from the seat's top, or, for a bubble over the seat's middle with its tail down, its bottom, so that a short
    // remark stands as near the seat as a long one. A bubble over the seat's middle may stand `chatPlacedShift` to
    // the right of it (to the left while negative), as far as the canvas leaves room, where the seat's neighbour
    // needs the room beside it.
    property bool chatPlaced: false
    property real chatPlacedShift: 0
    property real chatPlacedY: 0
    property bool chatPlacedCentred: true
    property real chatPlacedReach: 632
    property bool chatPlacedPointsUp: false
    property int chatPlacedSide: inward
    property real chatPlacedNear: 0
    // Whether the seat's result shows now, and how far it reaches with its ribbon, from where it starts.
    readonly property bool showsResult: resultRow.pill.visible
    readonly property real resultReach: resultRow.width
    // How far the status's box reaches from the plate's outer edge towards the felt, where it stands over or under
    // the plate.
    readonly property real statusReach: statusShift + (width + reserved.contentWidth) / 2 + 8
    // Whether the seat's "reserved" shows now.
    readonly property bool statusShown: reserved.visible && !statusHidden
    // The side of the picture that the banker's mark stands on: the right, its one corner, unless the seat's own
    // result stands there.
    property int bankerMarkSide: 1
    // Which way the middle of the table lies: 1 for right, -1 for left.
    readonly property int inward: cx > 0 ? -1 : 1
    readonly property bool isTaken: plate.visible
    // The player's own seat, whose plate is framed in gold.
    readonly property alias isOwn: plate.highlighted

    width: plate.width
    height: plate.height

    SitButton {
        objectName: "seatButton"
        anchors.horizontalCenter: parent.horizontalCenter
        iconName: seat.isDealerSeat ? "crown" : "plus"
        text: qsTr("^sit")
    }
    SeatPlate {
        id: plate

        objectName: "profile"
        visible: false
        avatarName: "profilePicture"
        nameTextName: "userNameText"
    }
    BankerMark {
        id: bankerMark

        objectName: "dealerSign"
        pictureSize: seat.pictureSize
        side: seat.bankerMarkSide
        lowered: seat.bankerMarkLowered
        visible: seat.isDealerSeat && seat.isTaken
    }

    Item {
        anchors.fill: parent
        z: 20

        Box {
            objectName: "reservedBox"
            anchors.centerIn: reserved
            width: reserved.width + 16
            height: reserved.contentHeight + 8
            visible: reserved.visible
            opacity: reserved.opacity
            radius: Theme.radius
            color: Theme.surfaceSunken
            border { width: 2; color: Theme.goldDark }
        }
        Caption {
            id: reserved

            objectName: "reservedText"
            x: seat.inward * seat.statusShift + (!seat.slotBeside ? (seat.width - width) / 2
                : seat.inward > 0 ? seat.width + 4 - seat.slotInset + (seat.resultWidth - width) / 2
                : seat.slotInset - 4 - (seat.resultWidth + width) / 2)
            y: seat.statusTop
            width: seat.statusWidth
            height: 32 * seat.statusLines
            visible: false
            opacity: seat.statusHidden ? 0 : 1
            font { pixelSize: Theme.fontSmall; bold: true }
        }

        Item {
            visible: seat.showsSubmittedMark

            // A status, drawn as the seat's other statuses are, in gold on the dark: the cards laid down, unlike the
            // green tick of a result won, which a dealer room's results bear beside it.
            Rectangle {
                objectName: "submittedCardsImage"
                x: seat.width / 2 + seat.inward * 60 - width / 2
                // Beside the picture, above the plate.
                y: Math.min(42, seat.pictureSize - 46)
                width: 40
                height: 40
                visible: false
                radius: 20
                color: Theme.surfaceSunken
                border { width: 2; color: Theme.goldDark }

                Picture {
                    objectName: "submittedMark"
                    anchors { fill: parent; margins: 7 }
                    name: "icons/cards"
                    tint: Theme.gold
                }
            }
        }

        // The result, and beside it the winner's ribbon, in the one unit of every table, grow from the seat's outer
        // edge towards the middle.
        ResultUnit {
            id: resultRow

            x: seat.resultBeside ? (seat.inward > 0 ? seat.width + 4 - seat.resultInset + seat.resultShift
                    : seat.resultInset - width - 4 - seat.resultShift)
                : seat.centresResult ? (seat.width - width) / 2
                : seat.inward > 0 ? seat.resultShift : seat.width - width - seat.resultShift
            y: seat.resultY
            layoutDirection: seat.inward > 0 ? Qt.LeftToRight : Qt.RightToLeft
            // The table's code writes the amount, its tone and the tone's colour.
            pillName: "winLoseAmount"
            pillCaptionName: "winLoseAmountText"
            pill.visible: false
            pill.maximumWidth: seat.resultWidth
            pill.endPadding: seat.resultPadding
            pill.fontSize: seat.resultFontSize
            pill.picture: seat.resultPicture
            ribbonName: "winnerSign"
            ribbonCaptionName: "winnerText"
            ribbon.visible: false
            ribbonWidth: seat.ribbonWidth
            ribbonMark: seat.ribbonMark
        }
        Rectangle {
            id: score

            property alias text: scoreText.text
            property bool isWin

            objectName: "scorePanel"
            x: seat.width / 2 + seat.inward * seat.scoreShift - width / 2
            y: seat.scoreY
            width: seat.scoreWidth
            height: scoreText.height + 4
            visible: false
            radius: 12
            border { width: 2; color: Theme.text }

            Caption {
                id: scoreText

                objectName: "scoreText"
                anchors.centerIn: parent
                width: parent.width - 6
                font.pixelSize: text.indexOf("\n") < 0 ? seat.scoreFontSize : Theme.fontSmall
                font.bold: true
            }
        }

        Picture {
            objectName: "emoji"
            anchors.horizontalCenter: parent.horizontalCenter
            y: -8
            width: 100
            height: 100
            visible: false
        }
        // Where the seat's bubbles point to.
        Item { objectName: "bubblePlace"; x: seat.width / 2; y: -4 }
    }

    // What a player says is made in the table's layer of remarks over the bubble's place, above every seat, so that no
    // seat is raised for it.
    Template {
        objectName: "chatBubbleTemplate"

        Item {
            objectName: "chatBubble"

            // Above the picture, wholly on the canvas and under the top bar, in as many of its lines as fit there;
            // where not even one fits, or the seat has no room above it, beside the picture towards the felt's
            // middle, level with the picture, its tail pointing at it.
            ChatBubble {
                id: bubble

                // The room between the top bar (and a gap under it) and the bubble's place over the picture, which its
                // tail reaches past.
                readonly property real roomAbove: seat.y - 4 - 76
                readonly property int linesAbove: Math.floor((roomAbove - 2 * padding) /
                    (lineSpacing > 0 ? lineSpacing : lineHeight.height))
                readonly property bool placed: seat.chatPlaced
                readonly property bool aside: !placed && seat.chatAside
                readonly property bool below: !placed && !aside && seat.chatBelow && !seat.chatBeside
                readonly property bool beside: !placed && !aside && !below && (seat.chatBeside || linesAbove < 1)
                // Over or under the seat's middle, as far as the canvas's edges leave room.
                readonly property real reach: placed ? seat.chatPlacedReach : 632
                readonly property real centredX: Math.max(-reach - seat.cx,
                    Math.min(-width / 2 + (placed ? seat.chatPlacedShift : 0), reach - seat.cx - width))

                readonly property int besideSide: seat.chatOutward ? -seat.inward : seat.inward
                // How far the bubble's near edge lies from the seat's middle: 12 past the picture, or on its outer
                // side past the banker mark there, its tail a gap clear of the coin.
                readonly property real besideGap: !isNaN(seat.chatBesideGap) ? seat.chatBesideGap
                    : seat.chatOutward && bankerMark.visible
                    ? Math.abs(bankerMark.x + bankerMark.width / 2 - seat.width / 2) + bankerMark.width / 2 + 14
                    : seat.pictureSize / 2 + 12

                x: placed ? (seat.chatPlacedCentred ? centredX : seat.chatPlacedSide > 0 ? seat.chatPlacedNear
                        : -seat.chatPlacedNear - width)
                    : aside ? (seat.inward > 0 ? seat.chatAsideX : -seat.chatAsideX - width)
                    : beside ? (besideSide > 0 ? besideGap : -besideGap - width)
                    : centredX
                // Below the plate, its tail clear of the plate's edge.
                y: placed ? 4 + seat.chatPlacedY - (seat.chatPlacedCentred && !seat.chatPlacedPointsUp ? height : 0)
                    : aside ? 4 + seat.chatAsideY - height / 2
                    : beside ? Math.max(76 - seat.y, !isNaN(seat.chatBesideTop) ? 4 + seat.chatBesideTop
                        : !isNaN(seat.chatBesideBottom) ? 4 + seat.chatBesideBottom - height
                        : 4 + seat.pictureSize / 2 - height / 2)
                    : below ? seat.height + 12 : -height
                pointsUp: below || placed && seat.chatPlacedCentred && seat.chatPlacedPointsUp
                pointsSide: placed ? (seat.chatPlacedCentred ? 0 : -seat.chatPlacedSide)
                    : aside ? -seat.inward : beside ? -besideSide : 0
                lines: beside ? seat.chatBesideLines
                    : placed || aside || below ? seat.chatLines : Math.min(seat.chatLines, linesAbove)
                maximumWidth: beside ? Math.min(220, seat.chatBesideWidth)
                    : !placed && !aside && !below && linesAbove === 1 ? seat.chatLineWidth : seat.chatWidth
                // Above or below, the tail points at the picture, where the canvas's edge moves the bubble aside.
                tailAt: pointsSide !== 0 ? -1
                    : Math.max(Theme.radius + tailSize, Math.min(width - Theme.radius - tailSize, -x))
                captionName: "bubbleText"
                lineSpacing: seat.chatLineSpacing
                padding: seat.chatPadding
                sidePadding: seat.chatSidePadding

                FontMetrics {
                    id: lineHeight

                    font.pixelSize: Theme.fontSmall
                }
            }
        }
    }
}
