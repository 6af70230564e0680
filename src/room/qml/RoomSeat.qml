import QtQuick
import Nimbra.Engine
import Nimbra.Framework

// The look of a SeatView. A game's cards go above `z` 2 and below 5.
Item {
    id: seat

    property alias highlighted: plate.highlighted
    property alias halo: plate.halo
    property alias pictureHidden: plate.pictureHidden

    width: plate.width
    height: plate.height

    SeatPlate { id: plate }
    // The status slot, above the picture and clear of it: the reserved countdown, and at a betting seat its last
    // action, lie on this dark pill. It is low enough to pass under the plate of a seat that stands close above.
    Rectangle {
        objectName: "StatusUnderlay"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 8 - height
        width: parent.width + 8
        height: reserved.visible ? 48 : 40
        radius: 20
        visible: false
        color: Theme.shade
    }
    // Two lines, the word and the seconds left.
    Caption {
        id: reserved

        objectName: "Status_Reserved"
        anchors.horizontalCenter: parent.horizontalCenter
        y: -38
        width: parent.width
        height: 44
        visible: false
        color: Theme.goldLight
        lineHeightMode: Text.FixedHeight
        lineHeight: 22
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.fontSmall
        elide: Text.ElideNone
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
