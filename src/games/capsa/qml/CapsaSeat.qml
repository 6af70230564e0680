pragma ComponentBehavior: Bound

import QtQuick
import Nimbra.Engine
import Nimbra.Framework
import Nimbra.TableController

// A Capsa seat. Its bets lie on the cloth between the side plates, its cards, or the challenges before the deal, on
// the felt beside it.
FamilySeat {
    id: seat

    property bool showsCards: true
    // Set by the scene while the seat shoots: the shoot's ribbon, as wide as the plate, holds the status slot.
    property bool shoots: false
    readonly property real shootReach: statusShift + width
    // The code lays the backs of a dealt hand on the felt, and takes them away before its cards are turned up.
    property bool showsBacks: false
    // The cards start past the column of bets between the side plates, closer together than at Baccarat, each still
    // showing its rank and suit, so that their hands' names keep their place. Between the cloth's gold edge and an
    // upper seat's rows, and between a lower seat's rows and the edge, the cloth keeps a band for the seat's result;
    // the rows of the two seats of a side keep a clear gap between them.
    readonly property real cardPitch: 32
    readonly property real feltX: inward * 269
    readonly property real feltY: (cy > 0 ? 96 : -105) - cy
    readonly property real rowPitch: 45
    // Whether each of the seat's hands' names that shows fits its room in the body's size.
    readonly property bool ranksFitBodySize: {
        let fit = true
        for (let index = 0; index < ranks.count; ++index) {
            const rank = ranks.itemAt(index)
            fit = fit && (rank === null || !rank.visible || rank.text === "" || rank.fitsAtBodySize)
        }
        return fit
    }
    // The hands' names of the whole table share one size, which the scene gives: the body's where every name shown
    // fits it, else the smaller one for all.
    property bool ranksAtBodySize: ranksFitBodySize
    // A name's room in the body's size: from its place a gap past its row's inner end, up to 15 short of the felt's
    // middle, where the name of the seat across may end as far, so that the two names of a row keep 30 between them.
    readonly property real rankRoom: Math.abs(cx) - Math.abs(feltX) - places.width / 2 - 6 - 15
    readonly property bool isLower: cy < 0
    // A lower seat's status and remarks stand below its plate while its cards may show. While the board is open the
    // hand row fills the bottom band right under the plate: a lower seat with no bets keeps them above its picture
    // then, as an upper seat does.
    readonly property bool slotBelow: isLower && showsCards
    // A lower seat with bets while the board is open has neither that room nor the bottom band: its status and its
    // remarks stand beside its plate, towards the felt's middle, over the board's margin below its row's name and
    // short of its first holder, the status level with the picture and the bubble below it.
    readonly property bool besideBoard: isLower && !showsCards && (bet.visible || sideBetCount > 0)

    // Over the board then, for the status to show there: nothing else of the seat reaches over it.
    z: besideBoard ? 31 : 0

    // A little smaller a picture than at the other tables, so that between the top bar and the bets below a top seat
    // its "reserved" keeps a clear space from both the bar and the plate.
    pictureSize: 80
    // "Reserved" and its count share a line here, as wide as the plate, a little in from the plate's outer edge, so
    // that its box keeps 12 clear of the screen's edge.
    statusLines: 1
    statusWidth: width
    statusShift: besideBoard ? 160 : 8
    // The status keeps its slot on the rail at the plate's edge away from its bets, above an upper plate and below a
    // lower one. Beside the board it stands over the board's margin below its row's name, level with the picture.
    // While a lower seat's result shows, the result takes the cloth's band beside the slot, and the slot stands a
    // little lower, on the rail between the result and the bottom band.
    statusY: besideBoard ? 36 : slotBelow ? height + (showsResult ? 36 : 8) : -40
    // The result lies on the cloth, in the band between the seat's cards and the cloth's gold edge: above an upper
    // seat's rows and below a lower seat's, from where the cloth's rounded end leaves the band whole towards the
    // felt's middle, level with the plate's top or its foot, the winner's ribbon beside it. A result as wide as a
    // large win in the dealer room, with its mark, keeps its size; the ribbon beside it still ends short of the
    // felt's middle.
    resultWidth: 210
    ribbonWidth: 132
    // A lower seat's starts a little further in, past the remarks below its plate.
    resultShift: isLower ? 258 : 233
    resultY: isLower ? height - 4 : 2
    // A bubble above an upper seat's picture takes the one line that fits under the top bar, as wide as a remark of
    // some forty letters needs; a lower seat's, whose bets take the room above its picture, stands below the plate,
    // and while the board is open, above the picture in two lines as wide as below.
    // While the seat's "reserved" holds its slot, it stands level with it, just past it, its tail pointing back at
    // the seat: between the top bar and the cards at a top seat, between the cards and the bottom band at a lower one.
    // Below or aside, it takes two lines set close, as wide as the room up to a gap short of the felt's middle, so
    // that a remark of some forty letters shows whole.
    readonly property bool chatsClose: chatAside || chatBelow
    // Beside a held seat's "reserved" while its result shows, two lines set close in a box narrower than the room up to
    // the felt's middle, between the top bar and the result above the cards at an upper seat, and between the result
    // and the bottom band at a lower one.
    readonly property bool chatsByTheHold: showsResult && statusShown && !besideBoard
    // Above a lower seat's picture while the board is open, its two lines are set close too, so that the bubble,
    // which the canvas's edge holds in beside the board's buttons, starts a gap below the lowest of them.
    readonly property bool chatByTheBoard: isLower && !showsCards && !chatsClose
    // Aside of a lower seat's "reserved" while the board is open, it ends a gap short of the holders' column
    // beside it, with less room at its ends, so that the two lines still hold as much.
    readonly property bool chatAsideByTheBoard: isLower && !showsCards && chatAside && !besideBoard
    chatBelow: slotBelow
    chatLineWidth: 460
    // Beside the board, as wide as the margin: in four lines, or the three that fit below the status.
    chatLines: besideBoard ? (statusShown ? 3 : 4) : chatsClose || isLower ? 2 : 3
    chatWidth: besideBoard ? 164 : chatsByTheHold ? 300 : chatAsideByTheBoard ? 240 : chatsClose || isLower ? 264 : 220
    chatLineSpacing: chatsClose || chatByTheBoard ? 21 : 0
    chatPadding: chatsClose || chatByTheBoard ? 4 : 7
    chatSidePadding: besideBoard || chatAsideByTheBoard ? 8 : 14
    // The shoot's ribbon holds the slot as "reserved" does.
    chatAside: besideBoard || statusShown || shoots
    // Past "reserved", its box as wide as the slot.
    chatAsideX: besideBoard ? width / 2 + 12 : Math.max(statusShown ? statusShift + statusWidth + 8 + 12 : 0,
        shoots ? shootReach + 12 : 0) - width / 2 + 8
    // Its middle: in the slot, or beside the board below the status, or halfway down the margin's room, from below
    // the row's name to the bottom band.
    chatAsideY: besideBoard ? (statusShown ? 110 : 96) : statusY + 19
    // The points pill keeps a gap from the picture's ring and from the seat's first card alike, and its figures are
    // as large as the room beside the picture holds, so that a phone reads them.
    scoreShift: 91
    scoreWidth: 84
    scoreFontSize: Theme.fontTitle
    // The front hand lacks a card at each end of the row: its name follows its third card.
    readonly property real frontInset: cardPitch

    // The bets lie in two rows on the cloth between the side plates, under an upper plate and above a lower one, a gap
    // from the plate and from each other, the bet nearest the plate. Their column starts in from the cloth's edge
    // and ends a gap short of the seat's cards. While the board is open it covers that cloth, and they keep in line
    // with the plate instead, from its outer edge to a clear space short of the board, each bet still on one line.
    readonly property real betsOuter: showsCards ? 52 : 0
    readonly property real betsWidth: showsCards ? 185 : 176
    readonly property real betsX: inward > 0 ? betsOuter : width - betsOuter - betsWidth
    readonly property real betsGap: 6
    // As wide as its name, up to the column's width, and cut short beyond. Where the names outnumber the rows that the
    // bet leaves, each row but the last holds one, and the last the next one with a count of the rest.
    readonly property int sideBetCount: (firstSideBet.named ? 1 : 0) + (secondSideBet.named ? 1 : 0)
        + (thirdSideBet.named ? 1 : 0)
    // A bet takes the row nearest the plate.
    readonly property int sideBetRows: !bet.visible ? 2 : 1
    readonly property int sideBetsHidden: Math.max(0, sideBetCount - sideBetRows)
    // A little lower than a badge's own height, so that two rows fit between the plates of a side; still a line of
    // text of 20.
    readonly property real sideBetHeight: 28
    readonly property real betRow: bet.visible ? bet.height + betsGap : 0

    component SideBet: Badge {
        // How many names come before this one.
        property int order: 0
        readonly property bool named: text !== ""
        readonly property bool last: order === seat.sideBetCount - seat.sideBetsHidden - 1

        visible: named && order < seat.sideBetCount - seat.sideBetsHidden
        height: seat.sideBetHeight
        maximumWidth: last && seat.sideBetsHidden > 0 ? sideBets.width - sideBets.spacing - moreSideBets.width
            : sideBets.width
        elides: true
        // A label, not a button: the challenges are the buttons.
        kind: Badge.Neutral
        // The crossed swords beside the picture mark all of the seat's side bets; only where the room hides them does
        // each pill bear its own.
        picture: sideBetSprite.visible ? "" : "icons/swords"
    }
    // The dealer room's win and lose marks are the result's own picture, before its amount, so that a seat's result
    // stays one pill (with the winner's ribbon for a win) in its place, and its colour stays the amount's. The banker
    // has no win or lose mark: its amount, as every amount of a player room, bears the balance's coin, so that money
    // reads apart from the points pill of the same colours.
    resultPicture: winMark.visible ? "icons/check" : loseMark.visible ? "icons/close" : "chips/coin"

    // Each a clear gap from the plate and from the next, so that no two pills read as one.
    Item {
        x: seat.betsX
        width: seat.betsWidth

        // The bet as the family draws one, a pile of chips and the amount, on one line: from the column's outer edge,
        // it grows towards the felt's middle no further than the side bets, clear of the seat's cards and the board.
        Rectangle {
            id: bet

            readonly property string picture: "chips/red_stack"
            readonly property real pictureSize: height - 6
            readonly property real inset: 3 + pictureSize + 5
            readonly property real endPadding: 6
            readonly property bool overflows: inset + measure.advanceWidth + endPadding + 2 > parent.width

            objectName: "betPlace"
            x: seat.inward > 0 ? 0 : parent.width - width
            y: seat.isLower ? -seat.betsGap - height : seat.height + seat.betsGap
            // As high as the side bets. An amount too long for the pill's width shrinks to fit it rather than lose a
            // digit.
            width: overflows ? parent.width : inset + Math.ceil(measure.advanceWidth) + endPadding + 2
            height: seat.sideBetHeight
            visible: amountText.text !== ""
            radius: height / 2
            color: Theme.shade

            Picture {
                x: 3
                anchors.verticalCenter: parent.verticalCenter
                width: bet.pictureSize
                height: width
                name: bet.picture
            }
            TextMetrics {
                id: measure

                font: amountText.font
                text: amountText.text
            }
            Caption {
                id: amountText

                objectName: "betAmountText"
                anchors { fill: parent; leftMargin: bet.inset; rightMargin: bet.endPadding }
                color: Theme.goldLight
                font { pixelSize: Theme.fontSmall; bold: true }
                // Only an amount far past any room's largest bet is shrunk, so that it keeps every digit.
                fontSizeMode: bet.overflows ? Text.Fit : Text.FixedSize
                horizontalAlignment: Text.AlignHCenter
            }
        }
        // Side by side where they fit, from the column's outer edge, past the bet.
        Flow {
            id: sideBets

            y: seat.isLower ? -seat.betsGap - seat.betRow - height : seat.height + seat.betsGap + seat.betRow
            width: parent.width
            layoutDirection: seat.inward > 0 ? Qt.LeftToRight : Qt.RightToLeft
            spacing: seat.betsGap

            SideBet { id: firstSideBet; objectName: "sideBetPill0"; captionName: "sideBetText0" }
            SideBet {
                id: secondSideBet

                objectName: "sideBetPill1"
                captionName: "sideBetText1"
                order: firstSideBet.named ? 1 : 0
            }
            SideBet {
                id: thirdSideBet

                objectName: "sideBetPill2"
                captionName: "sideBetText2"
                order: (firstSideBet.named ? 1 : 0) + (secondSideBet.named ? 1 : 0)
            }
            // The names that find no row.
            Badge {
                id: moreSideBets

                objectName: "moreSideBets"
                visible: seat.sideBetsHidden > 0 && seat.sideBetRows > 0
                height: seat.sideBetHeight
                kind: Badge.Neutral
                // A count needs less room at its ends than a name, which keeps it.
                endPadding: 8
                captionName: "moreSideBetsText"
                text: "+" + seat.sideBetsHidden
            }
        }
    }
    Item {
        visible: seat.sideBetCount > 0

        Picture {
            id: sideBetSprite

            objectName: "sideBetSprite"
            x: seat.width / 2 - seat.inward * 58 - width / 2
            y: 48
            width: 30
            height: 30
            name: "icons/swords"
            tint: Theme.gold
        }
    }

    ArrangementPlaces {
        id: places

        cx: seat.feltX
        cy: seat.feltY
        visible: seat.showsCards
        showsBacks: seat.showsBacks
        rowPitch: seat.rowPitch
        cardPitch: seat.cardPitch

        Repeater {
            id: ranks

            model: 3

            Badge {
                id: rank

                required property int index

                // The front hand, the top row, is two cards shorter: its name follows its own last card, and takes
                // the room that the two cards leave, so that a long name keeps its size and still ends where the
                // others may.
                readonly property real rowInset: index === 0 ? seat.frontInset : 0

                objectName: "handRank" + index
                x: seat.inward > 0 ? parent.width - rowInset + 6 : rowInset - width - 6
                y: seat.rowPitch * index + 12
                visible: false
                opacity: text === "" ? 0 : 1
                maximumWidth: 170 + rowInset
                // In the body's size, which a phone's half scale reads better, where the name then still ends a clear
                // space short of the names that the seat across the felt's middle shows; where a name at the table is
                // too long for it, every name keeps the smaller size, the long one its whole width.
                readonly property bool fitsAtBodySize: 2 * endPadding + 2 + atBodySize.advanceWidth
                    <= seat.rankRoom + rowInset

                height: 33
                fontSize: seat.ranksAtBodySize ? Theme.fontBody : Theme.fontSmall

                TextMetrics {
                    id: atBodySize

                    font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
                    text: rank.text
                }
            }
        }
    }

    // Where the cards will lie, on the cloth, past the column of bets: an upper seat's a little lower, its heading
    // clear of the gold edge at the felt's top, and a lower seat's higher, its last button clear of the edge where
    // the felt's end curves round.
    Place {
        cx: seat.inward * 295
        cy: seat.feltY + (seat.cy > 0 ? -14 : 16)
        width: 250
        height: challenges.height

        Column {
            id: challenges

            spacing: 6

            // Text on the felt, on a pill as everywhere.
            Badge {
                objectName: "sideBetHeading"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: first.visible || second.visible || third.visible
                maximumWidth: 250
                fontSize: Theme.fontBody
                captionName: "sideBetHeadingText"
                text: qsTr("^capsa_side_bet")
            }
            Challenge { id: first; objectName: "challengeButton0"; captionName: "enemyText0" }
            Challenge { id: second; objectName: "challengeButton1"; captionName: "enemyText1" }
            Challenge { id: third; objectName: "challengeButton2"; captionName: "enemyText2" }
        }
    }
    component Challenge: ActionButton {
        width: 250
        height: Theme.controlHeight
        visible: false
        kind: ActionButton.Info
        iconName: "swords"
    }

    Item { id: winMark; objectName: "winMark"; visible: false }
    Item { id: loseMark; objectName: "loseMark"; visible: false }
}
