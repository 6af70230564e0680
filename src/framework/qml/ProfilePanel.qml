import QtQuick
import Nimbra.Engine

// Who the player is signed in as, opened from their button in the top bar: their picture and name and, where the
// table gives it, their user id under the name. It has one size and one place at every table: right under the bar,
// centred beneath the money. Each table finds its parts by its own names.
Panel {
    id: panel

    // The middle of the money across and the foot of the top bar, in the parent's units.
    property real moneyMiddle
    property real barFoot
    property alias pictureName: picture.objectName
    property alias nameName: userName.objectName
    property alias userIdName: userId.objectName
    // A table that gives the user id shows it in a second line.
    property bool showsUserId: false

    x: moneyMiddle - width / 2
    y: barFoot
    z: 60
    width: 340
    height: 112
    visible: false

    TapShield {}
    Picture {
        id: picture

        x: 16
        y: 16
        width: 80
        height: 80
        name: "avatars/default"
        round: true
    }
    Caption {
        id: userName

        x: 112
        y: panel.showsUserId ? 16 : 0
        width: panel.width - x - 16
        height: panel.showsUserId ? 44 : panel.height
        color: Theme.gold
        font { pixelSize: Theme.fontLarge; bold: true }
        horizontalAlignment: Text.AlignLeft
    }
    Caption {
        id: userId

        x: userName.x
        y: 60
        width: userName.width
        height: 36
        visible: panel.showsUserId
        color: Theme.textMuted
        horizontalAlignment: Text.AlignLeft
    }
}
