import QtQuick
import Nimbra.Engine
import Nimbra.Framework

// The player's money. A tap opens their picture and name beneath it.
Item {
    property alias coin: pill.picture

    width: pill.width
    height: pill.height

    BalancePill { id: pill; width: 220; captionName: "accountChips" }
    MouseArea { objectName: "accountButton"; anchors.fill: parent }
    Panel {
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
