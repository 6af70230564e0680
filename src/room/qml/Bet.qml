import QtQuick
import Nimbra.Framework

// The look of a BetView. Its own size is fixed, so that a longer amount grows about the same centre.
Item {
    // The widest its pill grows before its amount shrinks: a table whose bets run long gives it more.
    property alias maximumWidth: pill.maximumWidth
    // Where the bet lies close beside its seat, 1 where the seat stands on its right (-1 on its left): the pill keeps
    // its end towards the seat where the widest amount ends, and a shorter one grows from there.
    property real lean: 0
    // Set while chips in flight land on the bet or leave it: its pill hides under them, so that two amounts never
    // show through each other.
    property bool covered: false

    objectName: "bet"

    Badge {
        id: pill

        anchors.centerIn: parent
        anchors.horizontalCenterOffset: parent.lean * (pill.maximumWidth - pill.width) / 2
        visible: !parent.covered
        captionName: "amountText"
        picture: "chips/red"
        maximumWidth: 150
    }
}
