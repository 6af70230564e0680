import QtQuick
import Nimbra.Engine

// A seat's challenge button (SeatChallenges), beside its picture towards the middle of the table. Put it in a
// FamilySeat.
IconButton {
    readonly property FamilySeat seat: parent as FamilySeat

    objectName: "challengeButton"
    x: seat ? seat.width / 2 + seat.inward * (seat.width / 2 + width / 2 + 2) - width / 2 : 0
    y: 22
    z: 30
    width: 52
    height: 52
    visible: false
    highlighted: true
    iconName: "swords"
}
