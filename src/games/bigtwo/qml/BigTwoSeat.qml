import QtQuick
import Nimbra.Engine
import Nimbra.Framework
import Nimbra.TableController

// A Big Two seat, with the count of its cards beside it, its pass in its status place and its last play on the felt
// beside it, level with its plate.
FamilySeat {
    id: seat

    // The height of its play on the canvas, with y pointing up: within the plate's own height.
    property real playY

    showsSubmittedMark: false
    // The two lines of "reserved" reach down beside the picture, towards the felt, a clear space from its ring, so
    // that a seat under the top bar keeps them below it; a result keeps the slot above the plate. At a top seat they
    // lie lower and further in, on the cloth below the rail's curve rather than across its gold edge.
    readonly property bool isTop: cy > 0
    statusTop: isTop ? 12 : -36
    statusShift: isTop ? 175 : 121
    // The amount bears the balance's coin, so that money reads apart from the points pill of the same colours.
    resultPicture: "chips/coin"
    // Every seat's result reads alike, mirrored by side: its points pill nearest the plate and then its amount, in one
    // row on the cloth towards the felt, past the count of its cards, on the side of the plate away from the other
    // seat of its column. A top seat's row lies beside the picture's top, where the cloth's rounded end lies under the
    // slot above the plate, a clear space above the seat's last play; a lower seat's beside its name and balance, a
    // clear space below its last play and above the sorting buttons.
    resultShift: isTop ? 272 : 279
    resultY: isTop ? -3 : 109
    scoreShift: isTop ? 159 : 166
    scoreY: resultY + 2
    // A lower seat's play takes the room above its picture, so its bubble stands below the plate, above the hand row
    // and the actions; a top seat's stands above its picture, under the top bar. Both take two lines set close,
    // wide enough for a long line to show whole there.
    chatBelow: !isTop
    chatLines: 2
    chatWidth: 300
    chatLineSpacing: 21
    chatPadding: isTop ? 2 : 4
    halo: Ring { objectName: "timerBar"; anchors.fill: parent; fill: 0; color: fill > 0.2 ? Theme.turn : Theme.danger }

    Picture {
        x: seat.width / 2 + seat.inward * 104 - width / 2
        y: 76
        width: 47
        height: 66
        visible: seat.isTaken && count.text !== "0"
        name: "cards/card_back"

        Rectangle { anchors.centerIn: parent; width: 36; height: 36; radius: 18; color: Theme.surfaceSunken }
        Caption { id: count; objectName: "remainingCardText"; anchors.centerIn: parent; font.bold: true; text: "0" }
    }
    // The card of its play nearest the seat, level with the plate and just past the count of its cards: the rest of
    // the play lies further in. The cards stand small enough that a lower seat's play, its result and the sorting
    // buttons below share the plate's height. A seat's pass and its play never show at once, since its turn clears
    // its play.
    Place {
        objectName: "cardParent"
        cx: seat.inward * 175.5
        cy: seat.playY - seat.cy
    }
    // A pass is the seat's status: it stands beside the picture towards the felt, on the felt inside its rail, at the
    // size of the family's other statuses; at a top seat a little below the picture's middle, below the cloth's
    // rounded end rather than across its gold edge, and at a lower seat beside the picture's foot. A pass from the
    // last trick stays at the result, so it keeps a clear space from the points pill. A long word grows towards the
    // felt rather than onto the picture's ring.
    Badge {
        readonly property real clearOfPicture: seat.pictureSize / 2 + 10
        // From the plate's middle to the badge's middle, towards the felt.
        readonly property real shift: 121

        objectName: "passImage"
        captionName: "passText"

        x: seat.width / 2 + (seat.inward > 0 ? Math.max(shift - width / 2, clearOfPicture)
            : Math.min(-shift - width / 2, -clearOfPicture - width))
        y: (seat.isTop ? 52 : 18) - height / 2
        visible: false
        kind: Badge.Shade
        text: qsTr("^bigtwo_pass")
    }

    Template {
        objectName: "tableCardTemplate"

        Picture { objectName: "playedCard"; width: 125; height: 175 }
    }
}
