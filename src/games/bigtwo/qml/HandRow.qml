import QtQuick
import Nimbra.Engine
import Nimbra.TableController

// The look of a PlayerCardHolder, which places the cards.
Item {
    id: row

    // Whether the player holds cards: none before the deal and once the round's end has taken them.
    readonly property bool holdsCards: cards.children.length > 0
    // The bottom band's bottom edge: the screen's, on a taller screen, where the hand goes down with the band's
    // buttons and keeps its place between them.
    property real bandBottom: height

    objectName: "hand"
    anchors.fill: parent

    component Tool: ActionButton {
        width: 190
        height: Theme.controlHeight
        kind: ActionButton.Quiet
    }

    Row {
        objectName: "handButtons"
        anchors.horizontalCenter: parent.horizontalCenter
        // Between the lower seats' results and the hand's chosen card.
        y: 479 + row.bandBottom - row.height
        spacing: 12
        visible: false

        Tool { objectName: "rankButton"; iconName: "list"; text: qsTr("^sort_by_rank") }
        Tool { objectName: "suitButton"; iconName: "spade"; text: qsTr("^sort_by_suit") }
        Tool { objectName: "resetButton"; iconName: "undo"; text: qsTr("^reset_cards") }
    }
    // A little left of the middle, so that the hand keeps as clear of chat and emoji as of the pass and play buttons.
    Place {
        id: cards

        objectName: "playerCardParent"
        cx: -36
        cy: -275 - (row.bandBottom - row.height)
    }

    // The cards end 20 above the bottom edge, a gap that a phone's half scale still shows, and a chosen one, raised,
    // still keeps clear of the sorting buttons.
    Template {
        objectName: "handCardTemplate"

        HandCard { width: 92; height: 129 }
    }
}
