import QtQuick
import Nimbra.Engine
import Nimbra.Framework
import Nimbra.DominoTable
import Nimbra.Room

// The Domino QiuQiu table: six seats round a red felt, the player's four tiles at the bottom, the pots in the middle.
DominoFrame {
    id: table

    // The two backgrounds: the first for "casual" tables, the second for the others.
    property string casualRoom: "midnight"
    property string paidRoom: "wine"

    room: paidRoom
    // The table's mark lies in the middle of the felt, under the pots' row and clear of it, of the own tiles and of
    // every seat, so that only a pile on its way to a seat crosses it.
    logoY: 102
    logoWidth: 150

    // Every seat keeps its things in the same places round its plate, mirrored on the right half of the felt: its
    // marks and its status beside its picture, towards its tiles; its tiles beside its plate, their pair totals over
    // them and a special hand's name under them; its bet just under its tiles, apart from them, nearer its own seat
    // than any other's; its result, the winner's ribbon with the won amount right under it, under its plate. Four
    // seats stand in a row under the top bar, the outer two a little lower and inwards so that they sit on the rail
    // where the felt curves away, and two in the lower corners, beside the own tiles, so that the pots and the
    // table's mark have the middle of the felt, and every seat's things keep 24 from every other seat's. The outer two
    // stand far enough out on the rail that the tiles between them and the inner two lie plainly by their own plate,
    // not halfway to the next one.
    // The six places round the felt, from the lower left clockwise. The seats turn round them so that the player's
    // own seat stands at the lower left (place 0), its tiles just left of the own hand: `turn` is how many places the
    // seats have moved on. Code writes `ownSeat`, the player's seat, or -1 without one.
    property int ownSeat: -1
    readonly property int ownPlace: 0
    readonly property int turn: ownSeat < 0 ? 0 : (ownPlace - ownSeat + 6) % 6
    // How wide a seat's tiles are; each place lays its things out for them.
    readonly property real seatTileWidth: 31
    component QiuQiuPlace: SeatPlace {
        // The side of the plate on which its things stand: 1 right, -1 left.
        property int side: 1
        // Whether the seat stands in a lower corner, beside the own tiles, where under its plate lies its chat bubble
        // and, past it, the rail: its result then stands beside its picture, over its tiles' totals, on the cloth.
        property bool lower: false
        // Whether the seat stands at an outer end of the top row, on the rail where the felt curves away.
        property bool outer: false
        // The seats' `seatTileWidth`: a row of four, 3 apart, 8 from the plate's edge, as high as two tiles are wide.
        readonly property real tileWidth: 31
        readonly property real beside: 74 + 8 + (4 * tileWidth + 3 * 3) / 2

        resultSide: side
        resultY: 0
        tilesX: side * beside
        tilesY: tileWidth
        // Under the three tiles next to the plate, which the first round deals, 6 clear of their foot: the two inner
        // seats' bets, which meet at the felt's middle, keep clear room between them.
        chipsX: side * (beside - (tileWidth + 3) / 2)
        chipsY: 113
        // Chips paid to a lower seat come down from the pots above it: they land in the inner lower corner of its box
        // of the name and the balance, whole inside it, and so reach the plate through the box alone.
        purseX: lower ? side * 57 : 0
        purseRise: lower ? 18 : 29
        // The winner's ribbon with the won amount right under it: at an upper seat 6 under the plate; at a lower one
        // beside its picture towards its tiles, the amount level with the plate's top and the ribbon over it, so that
        // chat under the plate leaves both clear.
        winAmountY: lower ? -44 : 148
        winAmountX: lower ? side * 146 : outer ? side * 60 : 0
        // Chat stands under every plate, pointing up at it: the upper four seats' clear of the top bar, the lower
        // two's, wider and in two lines, well clear of the bottom row's buttons. Over the lower plates a bubble would
        // meet the one under the upper plate on its side of the felt.
        chatBelow: true
        chatWidth: lower ? 300 : 220
        chatLines: lower ? 2 : 3
        // While an upper seat's result shows under its plate, where its bubble stands, the bubble makes way, in two
        // lines, to a place that reads as the seat's alone: at an outer seat, whose result stands inwards on the
        // cloth, beside its picture's top towards the felt, 8 clear of it and pointing at it, over its tiles' totals
        // and clear of the inner seat; at an inner one under its won amount, moved towards the felt's middle, clear
        // of the lower seat's result, its tail under the amount's inner end.
        resultChatNearEdge: outer ? side * 47 : NaN
        resultChatTop: -40
        resultChatUnder: !lower && !outer
        resultChatShift: side * 134
        resultChatWidth: outer ? 170 : 180
        resultChatLines: 2
    }
    // A button of the turn's bar, as wide as its words on one line at their full size, and its picture before them, so
    // that no language wraps or shrinks them; never narrower than `least`.
    component WordsWide: ActionButton {
        id: wordsWide

        property real least: 0
        // The room of the picture before the words.
        readonly property real iconRoom: iconName ? font.pixelSize * 1.2 + spacing : 0

        width: Math.max(least, Math.ceil(words.advanceWidth) + 2 * Theme.spacing + iconRoom)

        TextMetrics { id: words; font: wordsWide.font; text: wordsWide.text }
    }

    readonly property list<SeatPlace> places: [
        QiuQiuPlace { lower: true; cx: -428; cy: -95 },
        QiuQiuPlace { outer: true; cx: -541; cy: 172 },
        QiuQiuPlace { cx: -228; cy: 206 },
        QiuQiuPlace { side: -1; cx: 228; cy: 206 },
        QiuQiuPlace { outer: true; side: -1; cx: 541; cy: 172 },
        QiuQiuPlace { lower: true; side: -1; cx: 428; cy: -95 }
    ]

    // On the felt under the seats and the pots, which come after it, so that the rays light the felt round the name
    // and wash over no seat's tiles or plate; the name stands clear of both.
    PrizeEffects { objectName: "jackpotFx"; nameRise: 104; nameHeight: 72; z: 0 }
    DominoSeat { objectName: "seat0"; place: table.places[(0 + table.turn) % 6]; tileWidth: table.seatTileWidth
                  highlighted: table.ownSeat === 0 }
    DominoSeat { objectName: "seat1"; place: table.places[(1 + table.turn) % 6]; tileWidth: table.seatTileWidth
                  highlighted: table.ownSeat === 1 }
    DominoSeat { objectName: "seat2"; place: table.places[(2 + table.turn) % 6]; tileWidth: table.seatTileWidth
                  highlighted: table.ownSeat === 2 }
    DominoSeat { objectName: "seat3"; place: table.places[(3 + table.turn) % 6]; tileWidth: table.seatTileWidth
                  highlighted: table.ownSeat === 3 }
    DominoSeat { objectName: "seat4"; place: table.places[(4 + table.turn) % 6]; tileWidth: table.seatTileWidth
                  highlighted: table.ownSeat === 4 }
    DominoSeat { objectName: "seat5"; place: table.places[(5 + table.turn) % 6]; tileWidth: table.seatTileWidth
                  highlighted: table.ownSeat === 5 }

    Place { objectName: "dealerPos"; cx: 0; cy: 150; width: 1; height: 1 }

    component PotPlace: Place {
        width: 120
        height: 70

        Item { objectName: "stack"; anchors.centerIn: parent; width: 0; height: 0 }
        PileAmount { objectName: "amountText"; y: parent.height - 8 }
    }
    // The pots in the middle of the felt: the main pot and the first two side pots in a row, the rare others over it.
    PotPlace { objectName: "pot0"; cx: 0; cy: 2 }
    PotPlace { objectName: "pot1"; cx: -135; cy: 2 }
    PotPlace { objectName: "pot2"; cx: 135; cy: 2 }
    PotPlace { objectName: "pot3"; cx: -100; cy: 87 }
    PotPlace { objectName: "pot4"; cx: 100; cy: 87 }
    PotPlace { objectName: "pot5"; cx: 0; cy: 87 }

    countdown: startCountdownRing
    CountdownRing { id: startCountdownRing; objectName: "startCountdown"; cx: 0; cy: 60 }

    // The felt's notices stand under the pots, in the mark's place, which is theirs while they show; while the bonus's
    // word shows there too, they stand just under it, so that both read. The own tray's totals, once they show, reach
    // up beside it, and it gives way to them too.
    logoGivesWay: minimumPlayer.visible || waitNextRound.visible || feedback.visible || ownTotal01.visible
    readonly property real noticeY: feedback.visible
        ? table.height / 2 - feedback.y - feedback.height - 4 - minimumPlayer.height / 2 : -90
    TableNotice { id: minimumPlayer; objectName: "minimumPlayer"; cx: 0; cy: table.noticeY
                  text: qsTr("^waiting_for_players") }
    TableNotice { id: waitNextRound; objectName: "waitNextRound"; cx: 0; cy: table.noticeY
                  text: qsTr("^waiting_next_round") }
    // What the table says of the bonus stays for the whole round, between the pots' amounts and the own hand's totals.
    FeedbackNotice { id: feedback; objectName: "jackpotFeedBack"; anchors.horizontalCenter: parent.horizontalCenter
                     y: 422; height: 36; z: 30 }

    // The player's own four tiles, on a tray that lights up while the player is in the round.
    Place {
        cx: 0
        cy: -200
        width: 340
        height: 124

        Rectangle {
            id: inRound

            objectName: "inRound"
            anchors.fill: parent
            anchors.margins: -8
            // Nearer the tiles at the top, so that the pair totals over it keep clear of what stands above them.
            anchors.topMargin: -4
            radius: Theme.radius
            color: "#33000000"
            border.color: Theme.goldDark
            border.width: 2
        }

        // The pool's hand tiles come under it; code stands them at x = -130, -47, 49 and 132. Once the player has
        // folded, code marks it `folded` and the tiles stand dimmed until the round ends, as out of the hand.
        Item {
            property bool folded: false
            readonly property real tileWidth: 62
            readonly property real tileHeight: 124

            objectName: "playerCardHolder"
            anchors.fill: parent
            opacity: folded ? 0.4 : 1
        }
        // The pair totals stand over the tray, their foot on its rim, which would otherwise run through their digits.
        Caption { id: ownTotal01; objectName: "cardTotal01"; x: 37; y: -4 - height; width: 90; color: Theme.goldLight
                  style: Text.Outline; font.pixelSize: Theme.fontLarge; font.bold: true }
        Caption { objectName: "cardTotal02"; x: 215; y: -4 - height; width: 90; color: Theme.goldLight
                  style: Text.Outline; font.pixelSize: Theme.fontLarge; font.bold: true }
    }

    // The bonus stands after chat and emoji in the bottom band, in the one shape of the banker tables' bonus: as narrow
    // as its word under its picture, as tall as a main action, so that the raise picker beside it leaves it as it is,
    // its word and its armed colour shown, and it may still be bought.
    BonusControls {
        id: bonus

        buttonX: table.bottomLeftEnd
        buttonY: table.screenBottom - 8 - (Theme.actionHeight + buttonHeight) / 2
        stacked: true
        wordSize: Theme.fontBody
    }

    // The bottom band: chat and the emoticons first on the left, then, in the player's turn, the raise picker once its
    // button opens it; on the right the pre-turn choices, or the turn's actions with the raise last. The quick raises
    // stand above chat, clear of the player's own tiles and of the lower seats.

    // Before the player's turn: one choice that acts when the turn comes. Each is as wide as its caption on one line.
    // They belong to the round with the player in it, as the lit tray does: a viewer has the play-now button in their
    // place, and a player who has folded or waits for the next round is offered nothing.
    Item {
        anchors.fill: table.screenArea
        z: 40
        visible: table.ownSeat >= 0 && inRound.visible

        AheadRow {
            id: preTurn

            objectName: "preTurn"
            anchors { right: parent.right; bottom: parent.bottom; rightMargin: 12; bottomMargin: 8 }
            room: table.width - bonus.buttonRight - Theme.spacingSmall - 12

            // In the order of every table's pre-turn choices: from giving up to going on.
            AheadToggle { objectName: "Fold"; fit: preTurn.fit; text: qsTr("^fold") }
            AheadToggle { objectName: "Check_Fold"; fit: preTurn.fit; text: qsTr("^check_fold") }
            AheadToggle { objectName: "Check"; fit: preTurn.fit; text: qsTr("^check") }
            AheadToggle { objectName: "Call"; fit: preTurn.fit; text: qsTr("^call_any") }
        }
    }

    // The player's turn.
    Item {
        id: raiseBar

        objectName: "raiseBar"
        anchors.fill: table.screenArea
        z: 40

        Row {
            id: turnRow

            anchors { right: parent.right; bottom: parent.bottom; rightMargin: 12; bottomMargin: 8 }
            spacing: Theme.spacingSmall

            component TurnButton: WordsWide { least: 112; height: Theme.actionHeight; font.pixelSize: Theme.fontBody }
            TurnButton { objectName: "foldButton"; kind: ActionButton.Danger; text: qsTr("^fold") }
            TurnButton { objectName: "checkButton"; kind: ActionButton.Positive; text: qsTr("^check") }
            TurnButton { objectName: "callButton"; kind: ActionButton.Positive; text: qsTr("^call") }
            TurnButton { objectName: "allInButton"; kind: ActionButton.Quiet; text: qsTr("^all_in") }
            // It opens the raise picker, the gold action of the turn as at every table, and while the picker is out
            // closes it again as a bare arrow; the picker's raise then stands last, the one gold action.
            TurnButton {
                property bool raiseOn: false

                objectName: "raiseToggle"
                least: raiseOn ? 72 : 150
                kind: raiseOn ? ActionButton.Quiet : ActionButton.Primary
                iconName: raiseOn ? "down" : "up"
                text: raiseOn ? "" : qsTr("^raise")
            }
            TurnButton { objectName: "raiseButton"; least: 130; visible: raiseSlider.visible; text: qsTr("^raise") }
        }

        // The raise, which its button opens and closes.
        Item {
            id: raiseSlider

            objectName: "raiseSlider"
            anchors.fill: parent

            Row {
                anchors { left: parent.left; bottom: parent.bottom; leftMargin: 12; bottomMargin: 100 }
                spacing: Theme.spacingSmall

                component Quick: WordsWide {
                    least: 100
                    height: 48
                    kind: ActionButton.Quiet
                    font.pixelSize: Theme.fontSmall
                }
                Quick { objectName: "minButton"; text: qsTr("^min") }
                Quick { objectName: "halfButton"; text: "1/2" }
                Quick { objectName: "threeQuarterButton"; text: "3/4" }
                Quick { objectName: "maxButton"; text: qsTr("^max") }
            }
            // The raise in one row between the bonus and the actions: minus, the slider and plus, the slider taking all
            // the room that the turn's actions leave in every language.
            Row {
                id: raiseRow

                objectName: "raisePicker"
                anchors {
                    left: parent.left
                    bottom: parent.bottom
                    leftMargin: bonus.buttonRight + Theme.spacingSmall
                    bottomMargin: 8
                }
                height: Theme.actionHeight
                spacing: Theme.spacingSmall

                IconButton { objectName: "buttonDecrease"; width: 60; height: 60; iconName: "minus"
                              anchors.verticalCenter: parent.verticalCenter }
                AmountSlider {
                    objectName: "slider"
                    width: Math.max(120, turnRow.x - raiseRow.x - 120 - 3 * raiseRow.spacing)
                    anchors.verticalCenter: parent.verticalCenter
                }
                IconButton { objectName: "buttonIncrease"; width: 60; height: 60; iconName: "plus"
                              anchors.verticalCenter: parent.verticalCenter }
            }
            // The amount stands over the raise that sends it, in the row of the quick raises, wide enough for a whole
            // table's money.
            TextEntry {
                objectName: "amountField"
                anchors { right: parent.right; bottom: parent.bottom; rightMargin: 12; bottomMargin: 100 }
                width: 170
                height: 48
                leftPadding: 12
                rightPadding: 12
                maximumLength: 32
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                horizontalAlignment: TextInput.AlignHCenter
                color: Theme.goldLight
                font.pixelSize: Theme.fontBody
                font.bold: true
            }
        }
    }

    // A special hand's name stands over the pots, between their chips, whose tallest stacks reach 64 over the felt's
    // middle, and the top row's tiles, which end 144 over it: its line 72 tall, 4 clear of either.

    MessageDialog { objectName: "failedSeatDialog"; message: qsTr("^seat_not_free") }
}
