import QtQuick
import Nimbra.Engine

// What the rows of every room list share: a stripe, the name, the amounts and the players.
Item {
    property alias nameObjectName: name.objectName
    property alias nameIndent: name.leftPadding
    // Room left at the name's right end, for a mark that follows it.
    property alias nameTrail: name.rightPadding
    // Where the name's drawn text ends, on the row.
    readonly property real nameEnd: name.x + name.leftPadding
                                    + Math.min(name.contentWidth, name.width - name.leftPadding - name.rightPadding)

    implicitWidth: 996
    implicitHeight: 65

    Rectangle {
        objectName: "OddNumberUnderLay"
        width: parent.width
        height: 65
        radius: Theme.radiusSmall
        color: Qt.alpha(Theme.surfaceRaised, 0.7)
    }
    Caption {
        id: name
        objectName: "Text_RoomName"
        x: 16; width: 212; height: 65
        horizontalAlignment: Text.AlignLeft
        font.bold: true
    }
    AmountColumns { objectName: "Texts"; height: 65; color: Theme.goldLight }
    Caption { objectName: "Text_PlayerText"; x: 744; width: 100; height: 65 }
}
