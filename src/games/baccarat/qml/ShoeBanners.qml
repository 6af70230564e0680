import QtQuick
import Nimbra.Engine
import Nimbra.Framework

// The shoe's banners, its last round and a new shoe, in one look and one place at both shoe tables: in the middle of
// the bottom band, between chat and emoji and the actions, following the band to the screen's bottom edge; while the
// bets are taken and the chips fill the band, at (`bettingX`, `bettingY`), where the table keeps room for them. A
// table may add banners of its own to the row (Baccarat's winner), which stand beside them.
Row {
    id: banners

    required property TableScene table
    property bool betting
    // The row's centre while the bets are taken, from the canvas's top left corner.
    property real bettingX: table.width / 2
    property real bettingY

    x: (betting ? bettingX : table.width / 2) - width / 2
    y: betting ? bettingY - height / 2 : table.screenBottom - (table.bottomBand.height + height) / 2
    z: 46
    spacing: Theme.spacingSmall

    Banner { objectName: "lastRoundBanner"; width: 360; visible: false; text: qsTr("^bac_last_round") }
    Banner { objectName: "newRoundBanner"; width: 360; visible: false; text: qsTr("^bac_new_shoe") }
}
