import QtQuick
import Nimbra.Framework

// The look of a BetView. Its own size is fixed, so that a longer amount grows about the same centre.
Item {
    // The widest its pill grows before its amount shrinks: a table whose bets run long gives it more.
    property alias maximumWidth: pill.maximumWidth

    objectName: "bet"

    Badge {
        id: pill

        anchors.centerIn: parent
        captionName: "amountText"
        picture: "chips/red"
        maximumWidth: 150
    }
}
