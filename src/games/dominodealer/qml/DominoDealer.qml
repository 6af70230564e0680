import QtQuick
import Nimbra.Engine
import Nimbra.Framework
import Nimbra.DominoTable

// The banker domino tables: eight seats round a green felt, the player's two tiles at the bottom and the chips below.
DominoFrame {
    id: table

    // The corner seats' tiles lie beside their plates, towards the middle, and the others' under or beside them. The
    // result bubbles stand beside the pictures, clear of the neighbours' tiles, or under a side seat's plate; a bottom
    // seat's amount goes under its plate, clear of its picture.
    // What a seat is dealt, and how the player's own are drawn: two tiles here, three cards at Three Card Poker.
    property int slots: 2
    property real slotWidth: 34
    property real slotHeight: 68
    property real slotGap: 3
    property real ownWidth: 62
    property real ownHeight: 124
    readonly property real ownGap: 14
    property string ownBack: "tiles/back"
    readonly property real handWidth: slots * (ownWidth + ownGap) - ownGap

    room: "forest"
    cloth: "teal"
    // The mark reads in the middle of the felt, under the bet window's count, clear of the seats and of the name of
    // the player's own hand.
    logoY: -20
    logoWidth: 180

    // The eight places round the felt, from the top left clockwise. The seats turn round them so that the player's own
    // seat stands at the bottom left (place 6), beside the own hand: `turn` is how many places the seats have moved on.
    // Code writes `ownSeat`, the player's seat, or -1 without one; a viewer is shown seat 0's hand at the bottom, so
    // the table turns for a viewer as it does for seat 0. The side seats' tiles are dealt past the corner seats' bets,
    // so those seats are drawn over the others.
    property int ownSeat: -1
    readonly property int ownPlace: 6
    readonly property int turn: (ownPlace - Math.max(ownSeat, 0) + 8) % 8
    readonly property list<SeatPlace> places: [
        SeatPlace { resultSide: -1; resultY: 34; cx: -480; cy: 185; tilesX: 150; tilesY: -5; chipsX: 164; chipsY: 82 },
        SeatPlace { resultSide: 1; resultY: 34; cx: -180; cy: 185; tilesX: -10; tilesY: 135; chipsX: 118; chipsY: 85 },
        SeatPlace { resultSide: -1; resultY: 34; cx: 180; cy: 185; tilesX: 10; tilesY: 135; chipsX: -118; chipsY: 85 },
        SeatPlace { resultSide: 1; resultY: 34; cx: 480; cy: 185; tilesX: -150; tilesY: -5; chipsX: -164; chipsY: 82 },
        SeatPlace { resultY: 146; cx: 555; cy: 0; tilesX: -table.sideTiles; tilesY: -22; chipsX: -table.sideBet; chipsY: 13; layer: 1 },
        SeatPlace { resultSide: 1; resultY: 34; winAmountY: 144; cx: 420; cy: -165; tilesX: -165; tilesY: -4; chipsX: -214; chipsY: -86; rankWidth: table.lowRankWidth },
        // The player's own place: with the own hand at the bottom, its result stands right of the picture, before
        // the hand, and its bet right after the hand, in the row of the player's own things, apart from every other
        // seat's.
        SeatPlace {
            resultSide: -1
            handResultSide: 1
            resultY: 34
            winAmountY: 144
            cx: table.ownX
            cy: -165
            tilesX: 165
            tilesY: -4
            chipsX: 214
            chipsY: -86
            rankWidth: table.lowRankWidth
            handChipsX: table.ownHandGap + table.handWidth + 45
            handChipsY: -16
        },
        SeatPlace { resultY: 146; cx: -555; cy: 0; tilesX: table.sideTiles; tilesY: -22; chipsX: table.sideBet; chipsY: 13; layer: 1 }
    ]
    readonly property real ownX: -420
    // A side seat's row: its plate, then its tiles or cards 8 from the plate, then its bet, just clear of them and a
    // little lower, so that it reads as that seat's and not as the corner seat's above it.
    readonly property real rowHalf: (slots * (slotWidth + slotGap) - slotGap) / 2
    readonly property real sideTiles: 74 + 8 + rowHalf
    readonly property real sideBet: sideTiles + rowHalf + 40
    // From the own seat's centre to the own hand's left edge: the plate's half, and room for its result beside the
    // picture.
    readonly property real ownHandGap: 74 + 110
    // A bottom seat's hand is named on one line under its cards, which stand just high enough for it to end above
    // the rail; its bet stands over them.
    readonly property real lowRankWidth: 300

    DominoSeat { objectName: "seat0"; place: table.places[(0 + table.turn) % 8]; tileSlots: table.slots; tileWidth: table.slotWidth; tileHeight: table.slotHeight; tileGap: table.slotGap; handPlace: ownHand }
    DominoSeat { objectName: "seat1"; place: table.places[(1 + table.turn) % 8]; tileSlots: table.slots; tileWidth: table.slotWidth; tileHeight: table.slotHeight; tileGap: table.slotGap; handPlace: ownHand }
    DominoSeat { objectName: "seat2"; place: table.places[(2 + table.turn) % 8]; tileSlots: table.slots; tileWidth: table.slotWidth; tileHeight: table.slotHeight; tileGap: table.slotGap; handPlace: ownHand }
    DominoSeat { objectName: "seat3"; place: table.places[(3 + table.turn) % 8]; tileSlots: table.slots; tileWidth: table.slotWidth; tileHeight: table.slotHeight; tileGap: table.slotGap; handPlace: ownHand }
    DominoSeat { objectName: "seat4"; place: table.places[(4 + table.turn) % 8]; tileSlots: table.slots; tileWidth: table.slotWidth; tileHeight: table.slotHeight; tileGap: table.slotGap; handPlace: ownHand }
    DominoSeat { objectName: "seat5"; place: table.places[(5 + table.turn) % 8]; tileSlots: table.slots; tileWidth: table.slotWidth; tileHeight: table.slotHeight; tileGap: table.slotGap; handPlace: ownHand }
    DominoSeat { objectName: "seat6"; place: table.places[(6 + table.turn) % 8]; tileSlots: table.slots; tileWidth: table.slotWidth; tileHeight: table.slotHeight; tileGap: table.slotGap; handPlace: ownHand }
    DominoSeat { objectName: "seat7"; place: table.places[(7 + table.turn) % 8]; tileSlots: table.slots; tileWidth: table.slotWidth; tileHeight: table.slotHeight; tileGap: table.slotGap; handPlace: ownHand }

    Place { objectName: "dealerPos"; cx: 0; cy: 60; width: 1; height: 1 }

    // The player's own tiles or cards, under two blocks until the player peeks.
    Place {
        id: ownHand

        // Right of the own seat's plate and its result, clear of the rail with the covers' grip.
        cx: table.ownX + table.ownHandGap + width / 2
        cy: -160
        width: table.handWidth
        height: table.ownHeight

        // The pool's hand tiles or cards come under it; code stands them in its slots, in order.
        Item {
            readonly property int slots: table.slots
            readonly property real tileWidth: table.ownWidth
            readonly property real tileHeight: table.ownHeight
            readonly property real gap: table.ownGap

            objectName: "playerCardHolder"
            anchors.fill: parent
        }

        // The left block hides all but the last, which the right one hides; the swap trades the left block's first two.
        PeekBlock {
            objectName: "cardBlockLeft"
            x: -margin
            y: -margin
            covers: table.slots - 1
            cardWidth: table.ownWidth
            cardHeight: table.ownHeight
            gap: table.ownGap
            back: table.ownBack
        }
        PeekBlock {
            objectName: "cardBlockRight"
            x: (table.slots - 1) * (table.ownWidth + table.ownGap) - margin
            y: -margin
            cardWidth: table.ownWidth
            cardHeight: table.ownHeight
            gap: table.ownGap
            back: table.ownBack
        }
    }
    Place {
        objectName: "tableCenter"
        cx: 0
        cy: 40
        width: 1
        height: 1
    }
    Item {
        objectName: "bonusHand"
        anchors.fill: parent
        z: 80
        states: State { name: "Play" }

        Picture { anchors.centerIn: parent; width: 480; height: 480; name: "effects/rays"; opacity: 0.8 }
        Picture { objectName: "jpImage"; anchors.centerIn: parent; width: 432; height: 360; name: "threecard/three_of_a_kind" }
    }
    // The bottom band: chat, the emoticons and the bonus on the left; on the right the chip bar while bets are taken,
    // and the peek's flip and show, the show last, once the hand is dealt.
    Row {
        objectName: "cardControls"
        anchors { right: parent.right; bottom: table.screenArea.bottom; rightMargin: table.actionsRight; bottomMargin: 8 }
        z: 40

        spacing: Theme.spacingSmall

        ActionButton { objectName: "flipCardButton"; width: 160; height: Theme.actionHeight; kind: ActionButton.Quiet; iconName: "refresh"; text: qsTr("^flip_cards") }
        ActionButton { objectName: "showCardButton"; width: 220; height: Theme.actionHeight; text: qsTr("^show_cards") }
    }

    // The betting window: chips, the whole bet, clear and repeat.
    Rectangle {
        objectName: "chipHolder"
        anchors { right: parent.right; bottom: table.screenArea.bottom; rightMargin: table.actionsRight; bottomMargin: 2 }
        z: 40
        width: chipRow.width + 24
        height: 84
        radius: Theme.radius
        color: Theme.shade
        border.color: Theme.outline

        Row {
            id: chipRow

            anchors.centerIn: parent
            spacing: Theme.spacingSmall

            // The chips stand close together, so that the bar with seven of them still keeps clear of the bonus.
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4

                component ChipButton: ActionButton {
                    property int face: 0
                    width: 76
                    height: 72
                    radius: height / 2
                    horizontalPadding: 4
                    kind: ActionButton.Quiet
                    font.pixelSize: Theme.fontSmall
                }
                ChipButton { objectName: "chip0" }
                ChipButton { objectName: "chip1" }
                ChipButton { objectName: "chip2" }
                ChipButton { objectName: "chip3" }
                ChipButton { objectName: "chip4" }
                ChipButton { objectName: "chip5" }
                ChipButton { objectName: "chip6" }
                ChipButton { objectName: "chip7" }
                ChipButton { objectName: "chip8" }
                ChipButton { objectName: "chip9" }
                ChipButton { objectName: "chip10" }
                ChipButton { objectName: "chip11" }
                ChipButton { objectName: "chip12" }
                ChipButton { objectName: "chip13" }
                ChipButton { objectName: "chip14" }
                ChipButton { objectName: "chip15" }
                ChipButton { objectName: "chip16" }
            }
            Column {
                width: 130
                anchors.verticalCenter: parent.verticalCenter

                Caption { width: parent.width; height: 34; color: Theme.textMuted; font.pixelSize: Theme.fontSmall; text: qsTr("^bet") }
                Caption { objectName: "betTotal"; width: parent.width; height: 34; color: Theme.goldLight; font.pixelSize: Theme.fontBody; font.bold: true }
            }
            ActionButton { objectName: "clearBetButton"; width: 110; height: 72; kind: ActionButton.Quiet; font.pixelSize: Theme.fontSmall; text: qsTr("^clear") }
            ActionButton { objectName: "lastBetButton"; width: 72; height: 72; kind: ActionButton.Quiet; iconName: "repeat" }
            CheckToggle { objectName: "autoBetToggle"; width: 190; height: 72; framed: true; text: qsTr("^auto_bet") }
        }
    }

    CountdownRing { objectName: "betTime"; cx: 0; cy: 5 }

    TableNotice { objectName: "waitNextRound"; cx: 0; cy: -80; text: qsTr("^waiting_next_round") }
    TableNotice { objectName: "noDealer"; cx: 0; cy: -80; captionName: "text"; text: " " }
    Place {
        objectName: "freeJackpot"
        cx: 0
        cy: 250
        width: 1
        height: 1
        Caption { objectName: "text"; anchors.centerIn: parent; color: Theme.goldLight; font.pixelSize: Theme.fontSmall }
    }
    Caption {
        objectName: "jackpotFeedBack"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 396
        z: 30
        font.pixelSize: Theme.fontBody
        font.bold: true
        style: Text.Outline
    }

    BonusControls { buttonX: table.bottomLeftEnd; buttonY: table.screenBottom - 8 - (Theme.actionHeight + Theme.controlHeight) / 2 }

    Item {
        anchors.fill: parent
        z: 99

        ModalDialog {
            objectName: "dealerOffer"
            title: qsTr("^banker")
            buttons: [
                ActionButton { objectName: "declineButton"; width: 220; kind: ActionButton.Quiet; text: qsTr("^no") },
                ActionButton { objectName: "acceptButton"; width: 220; text: qsTr("^yes") }
            ]

            Caption { width: parent.width; height: 100; wrapMode: Text.Wrap; font.pixelSize: Theme.fontLarge; text: qsTr("^banker_seat_offer") }
        }
        ModalDialog {
            objectName: "waitingList"
            title: qsTr("^banker_queue")
            buttons: ActionButton { objectName: "okButton"; text: qsTr("^ok") }

            Caption { objectName: "text"; width: parent.width; height: 100; wrapMode: Text.Wrap; font.pixelSize: Theme.fontLarge }
        }
    }

    PrizeEffects { objectName: "jackpotFx" }
}
