import QtQuick
import Nimbra.BigTwo
import Nimbra.Engine
import Nimbra.Framework

// The celebration of a jackpot hand. The code sets `entry` and makes it spring up.
Item {
    property alias entry: hand.entry

    objectName: "jackpotAnimation"
    scale: 0.2

    JackpotHand { id: hand }
    Picture {
        id: rays

        anchors.centerIn: parent
        width: 640
        height: 640
        name: "effects/rays"
        tint: [Theme.textLoss, Theme.goldLight, Theme.textGain][hand.entry - 1]

        NumberAnimation on rotation { from: 0; to: 60; duration: 3000; running: rays.visible }
    }
    Picture {
        anchors { centerIn: parent; verticalCenterOffset: -100 }
        width: 130
        height: 130
        name: "icons/trophy"
        tint: Theme.gold
    }
    Banner { anchors.centerIn: parent; width: 520; captionName: "jackpotHandText"; text: hand.name }
}
