pragma ComponentBehavior: Bound

import QtQuick
import Nimbra.Engine
import Nimbra.Framework

// The Player and Banker hands with their points, and the two places where closed cards wait.
Item {
    id: hands

    // Where the rows lie, from the table's centre; the titles stand above them.
    property real rowX: 230
    property real rowY: 100
    property real titleY: 190
    // How far each title stands out from over its row, away from the middle, where something of the table's stands
    // between the hands under them.
    property real titleShift: 0
    // The Banker title's own, where the two sides of the head differ.
    property real bankerTitleShift: titleShift
    // Where the closed cards wait, how far apart and how turned: the left one's, and the right one's where the two
    // sides of the head differ.
    property real middleY: rowY
    property real middleX: 42
    property real middleRotation: 0
    property real rightMiddleY: middleY
    property real rightMiddleX: middleX
    property real rightMiddleRotation: middleRotation
    // How far apart a row's cards lie, and a row of three, which tucks them together as a hand is held, so that the
    // row keeps to its width.
    property real cardSpacing: 6
    property real threeCardSpacing: -24
    // Whether the titles stand over empty rows too.
    property bool titlesAlways: true

    anchors.fill: parent

    component HandTitle: Place {
        id: handTitle

        property alias title: titleBadge.text
        property alias kind: titleBadge.kind
        property alias scoreName: score.objectName
        // The points show while the hand lies on the table.
        property Item row

        width: 230
        height: 40
        visible: hands.titlesAlways || (row?.children.length ?? 0) > 0

        Row {
            anchors.centerIn: parent
            spacing: 8

            Badge { id: titleBadge; objectName: "titleBadge"; height: 36; fontSize: Theme.fontSmall; maximumWidth: 150 }
            Item {
                width: 44
                height: 36
                visible: score.text !== "" && (handTitle.row?.children.length ?? 0) > 0

                // The frame belongs to the points, so that it goes when the code hides them.
                Caption {
                    id: score

                    anchors.fill: parent
                    color: Theme.goldLight
                    font { pixelSize: Theme.fontBody; bold: true }

                    Box {
                        z: -1
                        anchors.fill: parent
                        radius: 10
                        color: Theme.surfaceSunken
                        border { width: 2; color: Theme.gold }
                    }
                }
            }
        }
    }
    HandTitle {
        objectName: "playerTitle"
        cx: -hands.rowX - hands.titleShift
        cy: hands.titleY
        title: qsTr("^bac_player")
        kind: Badge.Info
        scoreName: "playerScoreText"
        row: playerRow.row
    }
    HandTitle {
        objectName: "bankerTitle"
        cx: hands.rowX + hands.bankerTitleShift
        cy: hands.titleY
        title: qsTr("^bac_banker")
        kind: Badge.Danger
        scoreName: "bankerScoreText"
        row: bankerRow.row
    }

    component HandRow: Place {
        property alias rowName: cards.objectName
        readonly property alias row: cards

        width: 264
        height: 118

        Row {
            id: cards

            anchors.centerIn: parent
            height: 118
            spacing: children.length > 2 ? hands.threeCardSpacing : hands.cardSpacing
        }
    }
    HandRow { id: playerRow; cx: -hands.rowX; cy: hands.rowY; rowName: "playerCardParent" }
    HandRow { id: bankerRow; cx: hands.rowX; cy: hands.rowY; rowName: "bankerCardParent" }
    Place { objectName: "playerTarget"; cx: -hands.rowX; cy: hands.rowY }
    Place { objectName: "bankerTarget"; cx: hands.rowX; cy: hands.rowY }
    component MiddleTarget: Place { width: 84; height: 118 }
    MiddleTarget {
        objectName: "middleCardLeftTarget"
        cx: -hands.middleX
        cy: hands.middleY
        rotation: hands.middleRotation
    }
    MiddleTarget {
        objectName: "middleCardRightTarget"
        cx: hands.rightMiddleX
        cy: hands.rightMiddleY
        rotation: hands.rightMiddleRotation
    }
}
