import QtQuick
import Nimbra.Framework

// The look of a BetView. Its own size is fixed, so that a longer amount grows about the same centre.
Item {
    objectName: "bet"

    Badge {
        anchors.centerIn: parent
        captionName: "amountText"
        picture: "chips/red"
        maximumWidth: 150
    }
}
