import QtQuick
import Nimbra.Engine

// A seat's challenge button (SeatChallenges), on the top corner of its plate towards the middle of the table, beside
// the picture and clear of it, so that it covers nothing of the felt. Put it in a FamilySeat.
IconButton {
    readonly property FamilySeat seat: parent as FamilySeat

    objectName: "challengeButton"
    x: seat ? seat.width / 2 + seat.inward * 58 - width / 2 : 0
    y: 2
    z: 30
    width: 48
    height: 48
    visible: false
    highlighted: true
    iconName: "swords"
}
