import QtQuick
import Nimbra.Engine

// The one mark of the banker's seat at every table: a gold coin with a crown, in the top right corner of the seat
// beside its picture, at every seat, so that the banker reads alike wherever the bank goes. It places itself there
// by one rule for every banker table: its top level with the top of the picture's square, its edge 4 clear of the
// picture's ring, or 6 clear of the cards where a table deals them over the picture (a card's straight edge needs
// more room than the ring), so that it covers neither. The seat, its parent, stands its picture at the top of its
// middle.
Rectangle {
    // The picture's square.
    property real pictureSize: 88
    // The picture's side that it stands on: 1 the right, its one corner; -1 the left, for a table that keeps it on the
    // side away from the felt's centre.
    property int side: 1
    // Where the seat's cards lie over its picture, how far they reach each way from its middle.
    property real cardsReach: 0
    // A seat close under the top bar keeps the coin this much lower, round the ring at the same gap, on the felt.
    property real lowered: 0

    // The ring is drawn 4 inside the picture's square.
    readonly property real ringRadius: pictureSize / 2 - 4
    readonly property real ringGap: 4
    readonly property real cardsGap: 6
    // From the picture's middle to the coin's: up, and across so that the two circles keep their gap.
    readonly property real up: pictureSize / 2 - lowered - height / 2
    readonly property real besideRing: ringRadius + ringGap + width / 2
    readonly property real across: Math.max(cardsReach + cardsGap + width / 2,
                                            Math.sqrt(Math.max(0, besideRing * besideRing - up * up)))

    // A list over the table covers it whole or not at all.
    Tag.name: "keptWhole"

    x: (parent ? parent.width / 2 : 0) + side * across - width / 2
    y: lowered
    width: 40
    height: 40
    radius: width / 2
    color: Theme.gold
    border.width: 2
    border.color: Theme.goldDark

    Picture {
        anchors.centerIn: parent
        width: 26
        height: 26
        name: "icons/crown"
        tint: Theme.textOnGold
    }
}
