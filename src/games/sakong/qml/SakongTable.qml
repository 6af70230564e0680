pragma ComponentBehavior: Bound
import QtQuick
import Nimbra.Engine
import Nimbra.Framework
import Nimbra.Room

// The banker's table: seat 0 at the head, the eight players round it. Every list of places starts at the banker and
// runs clockwise.
RoomTable {
    id: table

    readonly property list<point> seatPoints: [
        Qt.point(0, 200), Qt.point(330, 196), Qt.point(535, 62), Qt.point(515, -118), Qt.point(290, -186),
        Qt.point(-290, -186), Qt.point(-515, -118), Qt.point(-535, 62), Qt.point(-330, 196)
    ]

    cloth: "red"
    title: qsTr("^sakong")
    showsPrint: false
    showsDealer: false
    dealerY: 110
    noticeY: 104

    Anchors { objectName: "seatAnchors"; points: table.seatPoints }
    Anchors {
        objectName: "betAnchors"
        points: [
            Qt.point(0, 110), Qt.point(205, 110), Qt.point(372, 32), Qt.point(352, -64), Qt.point(180, -100),
            Qt.point(-180, -100), Qt.point(-352, -64), Qt.point(-372, 32), Qt.point(-205, 110)
        ]
    }

    Place {
        objectName: "timer"
        cy: 28
        width: 88
        height: 88

        property bool running: false

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Theme.surfaceSunken
            opacity: 0.85
            border { width: 3; color: parent.running ? Theme.gold : Theme.outline }
        }
        Picture {
            objectName: "digit"
            anchors.centerIn: parent
            width: 40
            height: 60
            opacity: parent.running ? 1 : 0.35
            name: "digits/0"
        }
    }
    Place {
        objectName: "jackpot"
        cy: -46
        width: 300
        height: 44

        Badge {
            anchors.centerIn: parent
            visible: text !== ""
            kind: Badge.Gold
            picture: "icons/trophy"
            captionName: "jackpotAmount"
            maximumWidth: 300
        }
        JackpotWin { objectName: "jackpotWin" }
    }
    Place {
        cy: table.noticeY
        z: 20

        Badge {
            objectName: "noBanker"
            anchors.centerIn: parent
            visible: false
            kind: Badge.Info
            maximumWidth: 330
            text: qsTr("^waiting_for_banker")
        }
    }
    Item {
        objectName: "seats"
        anchors.fill: parent

        Template { objectName: "seatTemplate"; SakongSeat {} }
    }
    Item {
        objectName: "stacks"
        anchors.fill: parent
        z: 4

        Template { objectName: "stackTemplate"; ChipStack {} }
    }
    Item {
        objectName: "winAmounts"
        anchors.fill: parent
        z: 8

        Template {
            objectName: "winAmountTemplate"

            Item {
                Caption {
                    id: amount

                    objectName: "winAmount"
                    x: -width / 2
                    y: -height / 2
                    width: 220
                    height: 40
                    style: Text.Outline
                    styleColor: Theme.room
                    font { pixelSize: Theme.fontLarge; bold: true }

                    // Keeps the amount readable over the cards it floats across.
                    Rectangle {
                        anchors.centerIn: parent
                        z: -1
                        width: amount.contentWidth + 24
                        height: amount.contentHeight + 4
                        radius: height / 2
                        visible: amount.text !== ""
                        color: Theme.shade
                    }
                }
            }
        }
    }
}
