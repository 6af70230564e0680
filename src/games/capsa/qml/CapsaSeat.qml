pragma ComponentBehavior: Bound

import QtQuick
import Nimbra.Engine
import Nimbra.Framework
import Nimbra.TableController

// A Capsa seat. Its bets hang below it; its cards, or the challenges before the deal, lie on the felt beside it.
FamilySeat {
    id: seat

    property bool showsCards: true
    // The code lays the backs of a dealt hand on the felt, and takes them away before its cards are turned up.
    property bool showsBacks: false
    readonly property real feltX: inward * 245
    // A lower seat's cards lie low enough below the upper seat's that its result and the winner's ribbon beside it
    // stand between the two rows of cards, a clear space from both, and high enough that its back row ends on the
    // cloth, above the gold edge where the felt's rounded end curves up under its outer card; the rows lie closer
    // than at Baccarat, each still showing its cards' rank and suit, to leave that room.
    readonly property real feltY: (cy > 0 ? 132 : -125) - cy
    readonly property real rowPitch: 50

    // A little smaller a picture than at the other tables, so that between the top bar and the bets below a top seat
    // its result keeps a clear space from both the bar and the plate.
    pictureSize: 80
    // "Reserved" and its count share a line here, as wide as the plate, a little in from the plate's outer edge, so
    // that its box keeps 12 clear of the screen's edge.
    statusLines: 1
    statusWidth: width
    statusShift: 8
    // A result as wide as a large win in the dealer room, with its mark, keeps its size; the ribbon beside it still
    // ends short of the middle of the seat's cards. A top seat's lies a little higher than its status, still a clear
    // space below the top bar, and a lower seat's a little lower, halfway between the upper seat's cards and its own,
    // so that the ribbon keeps clear of both.
    resultWidth: 210
    resultY: cy > 0 ? statusY - 3 : statusY - 6
    // A bubble above a lower seat's picture keeps to two lines, clear of the bets below the seat above. At the result,
    // when the room above every picture holds its result, it stands level with the result, past the widest result
    // and its ribbon, in two lines set close: between the top bar and the cards at a top seat, between the two rows
    // of cards at a lower one, as wide as the room up to a gap short of the felt's middle.
    chatLines: 2 + (cy > 0 && !chatAside ? 1 : 0)
    chatWidth: chatAside ? 264 : 220
    chatLineSpacing: chatAside ? 21 : 0
    chatPadding: chatAside ? 4 : 7
    chatAside: showsResult
    chatAsideX: 280
    chatAsideY: resultY + 18
    // The points pill keeps a gap from the picture's ring and from the seat's first card alike.
    scoreShift: 80
    readonly property real frontInset: 44

    // As wide as its name, up to the room between the screen's edge and the seat's cards, and cut short beyond. Under
    // an upper seat there is room for two rows before the status and the result of the seat below, and under a lower
    // one for three before the bottom band; the bet takes the first. Where the names outnumber the rows left, each
    // row but the last holds one, and the last the next one with a count of the rest.
    readonly property int sideBetCount: (firstSideBet.named ? 1 : 0) + (secondSideBet.named ? 1 : 0)
        + (thirdSideBet.named ? 1 : 0)
    readonly property int sideBetRows: (cy > 0 ? 2 : 3) - (bet.visible ? 1 : 0)
    readonly property int sideBetsHidden: Math.max(0, sideBetCount - sideBetRows)
    // A little lower than a badge's own height, so that three rows fit under a lower seat, the bet's among them; still
    // a line of text of 20.
    readonly property real sideBetHeight: 28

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
    Column {
        y: seat.height + 6
        width: seat.width
        spacing: 6

        // The bet as the family draws one, a pile of chips and the amount, under the plate: from the plate's outer
        // edge, it grows towards the felt's middle no further than the side bets below, clear of the seat's cards.
        Badge {
            id: bet

            objectName: "betPlace"
            x: seat.inward > 0 ? 0 : seat.width - width
            // As high as the side bets, so that a lower seat's three rows end a clear space above the bottom band and
            // the play-now button in it. Its text keeps its size, which a Thai line would lose at this height; an
            // amount too long for the pill's width shrinks to fit it rather than lose a digit.
            height: seat.sideBetHeight
            elides: !overflows
            visible: text !== ""
            maximumWidth: sideBets.width
            picture: "chips/red_stack"
            textColor: Theme.goldLight
            captionName: "betAmountText"
        }
        // Side by side where they fit, from the seat's outer edge, so that three stay clear of the seat below.
        Flow {
            id: sideBets

            x: seat.inward > 0 ? 0 : seat.width - width
            width: 190
            layoutDirection: seat.inward > 0 ? Qt.LeftToRight : Qt.RightToLeft
            spacing: 6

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
                visible: seat.sideBetsHidden > 0
                height: seat.sideBetHeight
                kind: Badge.Neutral
                captionName: "moreSideBetsText"
                text: "+" + seat.sideBetsHidden
            }
        }
    }
    Item {
        visible: firstSideBet.visible || secondSideBet.visible || thirdSideBet.visible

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

        Repeater {
            model: 3

            Badge {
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
            }
        }
    }

    // Where the cards will lie, on the cloth: an upper seat's a little lower, its heading clear of the gold edge at
    // the felt's top, and a lower seat's higher, its last button clear of the edge where the felt's end curves round.
    Place {
        cx: seat.feltX
        cy: seat.feltY + (seat.cy > 0 ? -14 : 32)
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
