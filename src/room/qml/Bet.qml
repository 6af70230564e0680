import QtQuick
import Nimbra.Framework

// The look of a BetView. Its own size is fixed, so that a longer amount grows about the same centre.
Item {
    // The widest its pill grows before its amount shrinks: a table whose bets run long gives it more.
    property alias maximumWidth: pill.maximumWidth
    // Where the bet lies close beside its seat, 1 where the seat stands on its right (-1 on its left): the pill keeps
    // its end towards the seat where the widest amount ends, and a shorter one grows from there.
    property real lean: 0
    // Where its pill is drawn, among the other bets.
    readonly property rect pillBox: Qt.rect(x + pill.x, y + pill.y, pill.width, pill.height)
    // Chips on their way are drawn over the bets that lie: while a raise's chips land on the seat's bet, or a
    // returned bet leaves it, the one that lies hides under them, so that two amounts never show through each other.
    readonly property bool underChipsInFlight: Array.from(parent?.children ?? []).some(
        other => other.z > z && other.visible && other.opacity > 0 && other.pillBox !== undefined
                 && other.pillBox.x < pillBox.x + pillBox.width && pillBox.x < other.pillBox.x + other.pillBox.width
                 && other.pillBox.y < pillBox.y + pillBox.height && pillBox.y < other.pillBox.y + other.pillBox.height)

    objectName: "bet"

    Badge {
        id: pill

        anchors.centerIn: parent
        anchors.horizontalCenterOffset: parent.lean * (pill.maximumWidth - pill.width) / 2
        visible: !parent.underChipsInFlight
        captionName: "amountText"
        picture: "chips/red"
        maximumWidth: 150
    }
}
