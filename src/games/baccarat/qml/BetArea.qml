import QtQuick
import Nimbra.Engine

// One of the five areas of the felt. A tap adds the chosen chip; the chips lie on it, the table's total above them and
// the odds along the foot.
MouseArea {
    id: area

    property alias title: titleText.text
    property alias odds: oddsText.text
    property color tint: Theme.info
    property alias stackName: stack.objectName
    // The table's total on this area, if it has one.
    property string totalName
    property bool isOpen: false
    // A narrow area gives its title two lines, so that a long translation keeps the size of the others.
    property int titleLines: 1
    // The size of the table's total, which the scene gives the three totals alike, and whether this one's fits its
    // room at the body's size.
    property int totalSize: Theme.fontSmall
    readonly property bool totalFitsLarge: totalName === "" || largeTotal.advanceWidth <= totalRoom
    readonly property real totalRoom: width - 33

    width: 220
    height: 150

    Box {
        anchors.fill: parent
        radius: Theme.radius
        color: Qt.rgba(area.tint.r, area.tint.g, area.tint.b, area.pressed ? 0.5 : 0.28)
        border { width: area.isOpen ? 3 : 2; color: area.isOpen ? Theme.goldLight : Qt.lighter(area.tint, 1.4) }
    }
    Caption {
        id: titleText

        objectName: "areaTitle"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 2 }
        // A title of two lines breaks alike in both pair areas, "Player Pair" as "Banker Pair".
        width: parent.width - (area.titleLines > 1 ? 24 : 12)
        height: area.titleLines > 1 ? 54 : 28
        font { pixelSize: Theme.fontSmall; bold: true }
        lineHeight: 0.9
        wrapMode: area.titleLines > 1 ? Text.WordWrap : Text.NoWrap
        maximumLineCount: area.titleLines
        fontSizeMode: area.titleLines > 1 ? Text.VerticalFit : Text.HorizontalFit
    }
    // What the whole table has on it, under the title, marked as money by a chip.
    Row {
        id: total

        anchors { horizontalCenter: parent.horizontalCenter; top: titleText.bottom }
        height: area.totalName !== "" ? 28 : 0
        // Small enough beside a total of 10,500,000 to leave it a clear space inside the area's border.
        spacing: 3
        visible: area.totalName !== ""

        Picture {
            width: 20
            height: 20
            anchors.verticalCenter: parent.verticalCenter
            name: "icons/chip"
            opacity: 0.85
        }
        Caption {
            id: totalText

            objectName: area.totalName || "noTotal"
            width: Math.min(implicitWidth, area.totalRoom)
            // At the body's size its line reaches a little past the row, into the room about the title and the
            // chips, which leaves the chips their height.
            height: 28
            fontSizeMode: Text.HorizontalFit
            color: Theme.text
            font { pixelSize: area.totalSize; bold: true }
            text: "0"
        }
    }
    TextMetrics {
        id: largeTotal

        font {
            family: Theme.fontFamily
            pixelSize: Theme.fontBody
            bold: true
            hintingPreference: Font.PreferNoHinting
        }
        text: totalText.text
    }
    // Along the foot of every area, so that the five read on one line whatever their titles take.
    Caption {
        id: oddsText

        objectName: "areaOdds"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: parent.width - 12
        height: 28
        color: Theme.goldLight
        font { pixelSize: Theme.fontBody; bold: true }
    }
    // Between the title (and the table's total) and the odds, so that no stack hides any of them.
    CoinStack {
        id: stack

        anchors {
            horizontalCenter: parent.horizontalCenter
            top: total.bottom
            bottom: oddsText.top
            // The amount at the stack's foot keeps a clear space above the odds, which would otherwise read as its
            // second line; the title stands higher to leave the chips their room.
            bottomMargin: 6
        }
        width: parent.width - 12
        amountOver: true
        // The amount may span the area inside its border, its text close to its ends, so that a pair area holds
        // 10,500,000 at the smallest size of text.
        amountWidth: area.width - 6
        amountPadding: 5
    }
}
