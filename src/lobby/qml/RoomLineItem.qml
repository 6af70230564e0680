import QtQuick
import Nimbra.Engine

// What the rows of every room list share: a stripe, the name, the amounts and the players.
Item {
    id: line

    property alias nameObjectName: name.objectName
    property alias nameIndent: name.leftPadding
    // Room left at the name's right end, for a mark that follows it.
    property alias nameTrail: name.rightPadding
    // How tall the line is, its stripe and its texts.
    property real lineHeight: 65
    // Where the name's drawn text ends, on the row.
    readonly property real nameEnd: name.x + name.leftPadding
                                    + Math.min(name.contentWidth, name.width - name.leftPadding - name.rightPadding)

    implicitWidth: 996
    implicitHeight: lineHeight

    Rectangle {
        objectName: "OddNumberUnderLay"
        width: parent.width
        height: line.lineHeight
        radius: Theme.radiusSmall
        color: Qt.alpha(Theme.surfaceRaised, 0.7)
    }
    Caption {
        id: name
        objectName: "Text_RoomName"
        x: 16; width: 212; height: line.lineHeight
        horizontalAlignment: Text.AlignLeft
        font.bold: true
    }
    AmountColumns { objectName: "Texts"; height: line.lineHeight; color: Theme.goldLight }
    Caption { objectName: "Text_PlayerText"; x: 744; width: 100; height: line.lineHeight }
}
