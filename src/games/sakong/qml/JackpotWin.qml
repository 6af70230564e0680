pragma ComponentBehavior: Bound
import QtQuick
import Nimbra.Engine
import Nimbra.Framework

// The free jackpot's win: three cards of one rank under a banner, on the trigger "Play". It stands in the felt's
// middle, between the top row's plates and the bottom row's cards, and its cards are never smaller than other seats'
// open cards, also while it grows in.
Item {
    id: effect

    anchors.centerIn: parent
    z: 30
    width: 280
    height: 180
    visible: state === "Play"
    states: State { name: "Play" }

    Item {
        id: content

        anchors.fill: parent
        // Its rays shine within the panel alone: beyond it they would reach over the seats' plates and points
        // round the felt's middle, which would read as the panel's.
        clip: true

        Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.shade; border.color: Theme.gold }
        Picture { anchors.centerIn: parent; width: 360; height: 360; name: "effects/rays"; opacity: 0.5 }
        Row {
            id: hand

            objectName: "hand"

            property string rank: "A"

            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 12 }
            spacing: -24

            Repeater {
                model: ["spade_", "heart_", "diamond_"]

                Picture {
                    required property string modelData

                    objectName: "jackpotCard"
                    width: 75
                    height: 105
                    name: "cards/" + modelData + hand.rank
                }
            }
        }
        Banner {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 10 }
            width: 220
            radiant: true
            text: qsTr("^jackpot")
        }
    }
    // It ends faded out; the next trigger starts it again.
    SequentialAnimation {
        running: effect.visible
        PropertyAction { target: content; property: "opacity"; value: 1 }
        NumberAnimation {
            target: effect
            property: "scale"
            from: 0.8
            to: 1
            duration: 400
            easing.type: Easing.OutBack
        }
        PauseAnimation { duration: 3000 }
        NumberAnimation { target: content; property: "opacity"; to: 0; duration: 400 }
    }
}
