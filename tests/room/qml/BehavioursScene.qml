import QtQuick
import Nimbra.Engine
import Nimbra.Framework
import Nimbra.Room

// The small self-driving views, one of each, and a node for each of the round's animated views.
Item {
    width: 1280
    height: 720

    Backdrop {}
    TurnRing { objectName: "ring" }
    Caption { objectName: "amount"; x: 200; visible: false }
    Ticker { objectName: "ticker"; y: 100 }
    Place { objectName: "slider"; cx: 120; cy: 5 }
    Place { objectName: "follower" }
    Place { objectName: "tilted"; rotation: 40 }
    Place { objectName: "aid" }
    Place {
        objectName: "card"
        cy: -200
        width: 90
        height: 126

        MouseArea { objectName: "dragArea"; anchors.fill: parent }
    }
    Place { objectName: "fader"; width: 40; height: 40 }
    Place { objectName: "mover"; width: 40; height: 40 }
    Place { objectName: "darkener"; width: 40; height: 40 }
    ChatBubble { objectName: "chatBubble"; x: 400; y: 300 }
    Picture { objectName: "emoji"; x: 600; y: 300; width: 100; height: 100 }
}
