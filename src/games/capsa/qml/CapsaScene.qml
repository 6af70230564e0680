import QtQuick
import Nimbra.Capsa
import Nimbra.TableController

// Both kinds of Capsa room. The seats stay where they are, whichever the player holds: low enough that a top seat's
// result, above its plate, keeps clear of the top bar.
FamilyTable {
    id: table

    feltWidth: 1240
    feltHeight: 590
    feltY: -4
    logoY: 2
    chatEnabled: !betting.visible

    // Where a seat's shoot plays: above the felt, below every seat.
    Item { objectName: "shootLayer"; anchors.fill: parent }

    CapsaSeat { objectName: "seat0"; cx: 552; cy: 170; showsCards: !board.visible }
    CapsaSeat { objectName: "seat1"; cx: 552; cy: -94; showsCards: !board.visible }
    CapsaSeat { objectName: "seat2"; cx: -552; cy: -94; showsCards: !board.visible }
    CapsaSeat { objectName: "seat3"; cx: -552; cy: 170; showsCards: !board.visible }

    BettingPanel { id: betting; anchors.fill: table.screenArea; z: 10 }
    CardCupboard { id: board; z: 30; bandBottom: table.screenBottom }
}
