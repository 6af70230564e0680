import QtQuick
import Nimbra.Engine
import Nimbra.Framework
import Nimbra.Room

// The poker table on a wide screen: a smaller table above three panels, for talk, side bets and betting.
RoomScene {
    id: scene

    readonly property real panelY: 538
    readonly property real panelHeight: 174

    money: Item {
        objectName: "accountBox"
        width: 220
        height: Theme.controlHeight

        BalancePill { anchors.fill: parent; captionName: "accountChips" }
        Caption {
            objectName: "accountName"
            anchors.top: parent.bottom
            width: parent.width
            color: Theme.textMuted
            font.pixelSize: Theme.fontSmall
        }
    }

    jackpot: JackpotMeter { id: meter }

    PokerTable { y: -50; scale: 0.8 }
    JackpotTicker { scene: scene; meter: meter }
    Television { x: 12; y: 80; z: 40 }
    BoughtSideBets {
        anchors { right: parent.right; bottom: actionBar.top; rightMargin: 14; bottomMargin: 36 }
        width: 280
    }
    Caption {
        objectName: "handHint"
        x: 12
        y: scene.panelY - 44
        width: 270
        height: 40
        color: Theme.goldLight
        horizontalAlignment: Text.AlignLeft
        font { pixelSize: Theme.fontLarge; bold: true }
    }

    WideTalk { x: 12; y: scene.panelY; z: 41; width: 400; height: scene.panelHeight }
    WideSideBets { x: 424; y: scene.panelY; width: 310; height: scene.panelHeight }
    WideActionBar { id: actionBar; objectName: "actionBar"; x: 746; y: 568; width: 522; height: 144 }
    MoneyDialogs {}
}
