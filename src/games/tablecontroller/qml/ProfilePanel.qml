import QtQuick
import Nimbra.Engine

// Who the player is signed in as.
Panel {
    objectName: "userProfile"
    width: 380
    height: 112
    visible: false

    TapShield {}
    Picture { x: 20; y: 20; width: 72; height: 72; name: "avatars/default"; round: true }
    Caption {
        objectName: "usernameText"
        x: 108; y: 18; width: 256; height: 40
        color: Theme.gold
        font { pixelSize: Theme.fontLarge; bold: true }
        horizontalAlignment: Text.AlignLeft
    }
    Caption {
        objectName: "userIdText"
        x: 108; y: 58; width: 256; height: 34
        color: Theme.textMuted
        horizontalAlignment: Text.AlignLeft
    }
}
