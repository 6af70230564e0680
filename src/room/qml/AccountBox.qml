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
    Panel {
        id: details

        objectName: "accountDetails"
        anchors { top: parent.bottom; topMargin: Theme.spacingSmall; horizontalCenter: parent.horizontalCenter }
        width: 320
        height: 104
        visible: false

        Picture {
            objectName: "accountPicture"
            x: 14
            y: 14
            width: 76
            height: 76
            name: "avatars/default"
            round: true
        }
        Caption {
            objectName: "accountName"
            anchors { fill: parent; leftMargin: 104; rightMargin: 14 }
            horizontalAlignment: Text.AlignLeft
            font.bold: true
        }
    }
}
