pragma ComponentBehavior: Bound
import QtQuick
import Nimbra.Engine
import Nimbra.Framework
import Nimbra.Room

// The look of a Bandar Sakong seat: a frame for the banker or a player, three cards about its centre and their points.
RoomSeat {
    id: seat

    component HeldCard: Picture {
        required property int place

        objectName: "holdingCard" + place
        x: seat.width / 2 + (place - 2) * 50 - width / 2
        y: seat.height / 2 - height / 2
        z: 3
        width: 56
        height: 78
        visible: false
        name: "cards/card_back"
    }

    Badge {
        objectName: "bankerFrame"
        anchors.horizontalCenter: parent.horizontalCenter
        y: -22
        z: 2
        visible: false
        kind: Badge.Gold
        picture: "icons/crown"
        text: qsTr("^banker")
    }
    Rectangle {
        objectName: "playerFrame"
        anchors.horizontalCenter: parent.horizontalCenter
        y: -2
        z: 2
        width: 92
        height: 92
        radius: width / 2
        color: "transparent"
        border { width: 3; color: Theme.info }
        opacity: 0.7
    }
    HeldCard { place: 1 }
    HeldCard { place: 2 }
    HeldCard { place: 3 }
    Caption {
        objectName: "valuePoint"
        x: seat.width - width / 2 - 6
        y: seat.height / 2 - 60
        z: 4
        width: 44
        height: 44
        opacity: 0
        color: Theme.room
        font { pixelSize: Theme.fontLarge; bold: true }

        Rectangle {
            anchors.fill: parent
            z: -1
            radius: width / 2
            color: Theme.goldLight
            border { width: 2; color: Theme.goldDark }
        }
    }
}
