import QtQuick
import Nimbra.Engine
import Nimbra.Framework

// A seat of the sample table, with closed cards and its last action.
Place {
    id: seat

    property int portrait: 0
    property alias playerName: plate.playerName
    property alias money: plate.money
    property alias highlighted: plate.highlighted
    property alias action: badge.text
    property alias actionKind: badge.kind
    property alias timeLeft: ring.fill
    property bool holdsCards: true

    width: plate.width
    height: plate.height

    Repeater {
        model: seat.holdsCards ? 2 : 0

        Picture {
            required property int index

            x: 100 + 14 * index
            y: 32
            width: 40
            height: 56
            rotation: 4 + 12 * index
            name: "cards/card_back"
        }
    }
    SeatPlate {
        id: plate

        avatar: "avatars/" + seat.portrait
        halo: Ring {
            id: ring

            anchors.fill: parent
            fill: 0
        }
    }
    Badge {
        id: badge

        anchors.horizontalCenter: parent.horizontalCenter
        y: -20
        visible: text !== ""
    }
}
