import QtQuick
import Nimbra.Engine
import Nimbra.Framework

// The site's jackpot wins, one line at a time, in the top bar: in the place of the room's lines and the jackpot,
// which give way to it while it shows, so that it lies over no seat, card, name or balance of the felt. It gives way
// in its turn to the chat field, which stands in the same place.
Panel {
    id: ticker

    // The table's frame, whose room lines it takes the place of, and the jackpot after them.
    required property TableScene scene
    required property Item meter
    // While a line shows, or fades.
    readonly property bool isShowing: opacity > 0

    objectName: "ticker"
    x: scene.roomLinesX
    y: scene.topBar.y + 8
    z: 46
    width: scene.roomLinesWidth + 14 + meter.width
    height: Theme.controlHeight
    visible: !scene.chatOpen
    radius: Theme.radius
    border.color: Theme.gold

    Binding { target: ticker.scene; property: "roomLinesGiveWay"; value: ticker.isShowing && ticker.visible }
    Binding { target: ticker.meter; property: "opacity"; value: ticker.isShowing && ticker.visible ? 0 : 1 }

    Caption {
        objectName: "tickerText"
        anchors { fill: parent; leftMargin: 14; rightMargin: 14; topMargin: 3; bottomMargin: 3 }
        color: Theme.goldLight
        wrapMode: Text.Wrap
        maximumLineCount: 2
        minimumPixelSize: Theme.fontSmall
    }
}
