import QtQuick
import Nimbra.Engine
import Nimbra.Framework

// The player's money, in the top bar's place for the money, and the player's own button in the place for their
// details; a tap on it opens their picture and name beneath the money.
Item {
    id: box

    property alias coin: pill.picture
    // The top bar's place for the player's own details, in the same row as the place that holds the box.
    required property Item detailsPlace

    width: pill.width
    height: pill.height

    BalancePill { id: pill; width: 220; captionName: "accountChips" }
    IconButton {
        objectName: "accountButton"
        x: box.detailsPlace.x - (box.parent ? box.parent.x : 0)
        highlighted: details.visible
        iconName: "user"
    }
    // Beneath the money, right under the bar: the box stands in the bar's row of places.
    ProfilePanel {
        id: details

        objectName: "accountDetails"
        pictureName: "accountPicture"
        nameName: "accountName"
        moneyMiddle: box.width / 2
        barFoot: box.detailsPlace.parent.parent.height - box.detailsPlace.parent.y - box.y
    }
}
