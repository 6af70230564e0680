import QtQuick
import Nimbra.Engine
import Nimbra.Framework

// The look of a SeatView. A game's cards go above `z` 2 and below 5.
Item {
    id: seat

    property alias highlighted: plate.highlighted
    property alias halo: plate.halo

    width: plate.width
    height: plate.height

    SeatPlate { id: plate }
    Rectangle {
        objectName: "StatusUnderlay"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 4
        width: 80
        height: 80
        radius: 40
        visible: false
        color: Theme.shade
    }
    Caption {
        objectName: "Status_Reserved"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 16
        width: parent.width
        height: 58
        visible: false
        color: Theme.goldLight
        style: Text.Outline
        styleColor: Theme.room
        font { pixelSize: Theme.fontSmall; bold: true }
    }
    // Over the seat, ending where the cards begin.
    Banner {
        objectName: "winnerSign"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 4 - height
        z: 5
        width: 176
        visible: false
        text: qsTr("^winner")
    }
    Picture {
        objectName: "emoji"
        x: (seat.width - width) / 2
        y: -8
        z: 6
        width: 100
        height: 100
    }
    ChatBubble {
        objectName: "chatBubble"
        anchors.horizontalCenter: parent.horizontalCenter
        // At a seat near the top there is no room above: the message keeps clear of the scene's top bar and grows
        // down over the picture.
        y: Math.max(-height - 6, 8 + Theme.controlHeight + 6 - seat.y)
        z: 7
    }
}
