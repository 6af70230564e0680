pragma ComponentBehavior: Bound
import QtQuick
import Nimbra.Engine

// The look of an ArrangementView. The back hand lies lowest and over the middle hand, and that over the front hand.
// Each place holds its card's back and face from the start, so that a deal or a reveal only shows them.
Place {
    id: places

    // The back of each card, under where its face is laid: a hand is dealt face down every round.
    property bool showsBacks: false
    // How far one row of cards lies below the next: each shows its cards' corners above the row that covers them.
    property real rowPitch: 60
    // How far one card lies from the next in a row: each still shows its rank and suit beside the card over it.
    property real cardPitch: 44
    // How many faces are shown, so that what lies beside the hand can make room for it.
    property int openCount: 0
    // Lays the front and the middle hand in one row behind the back hand, closer together, for a seat whose place is
    // too low for three rows: the front hand on the left, under the middle hand, so that each card still shows its
    // corner beside the next.
    property bool twoRows: false

    width: twoRows ? 70 + 7 * 26 : 70 + 4 * cardPitch
    height: 98 + (twoRows ? 1 : 2) * rowPitch

    Repeater {
        model: 13

        Item {
            required property int index
            readonly property int row: Math.floor(index / 5)

            objectName: "cardPosition" + index
            x: places.twoRows && row > 0 ? 26 * (row === 1 ? index - 2 : index - 10)
                : places.cardPitch * (index % 5 + (row === 2 ? 1 : 0))
            y: places.rowPitch * (places.twoRows ? (row === 0 ? 1 : 0) : 2 - row)
            // The back hand 11 to 15, the middle 6 to 10, the front 3 to 5.
            z: index + (row === 0 ? 11 : row === 1 ? 1 : -7)
            width: 70
            height: 98

            Picture {
                objectName: "ClosedCard"
                width: 70
                height: 98
                visible: places.showsBacks
                name: "cards/card_back"
            }
            // Its face, over the back: the code names the card and shows it when its hand is turned up.
            Picture {
                objectName: "openCard"
                width: 70
                height: 98
                visible: false
                onVisibleChanged: places.openCount += visible ? 1 : -1
            }
        }
    }
}
