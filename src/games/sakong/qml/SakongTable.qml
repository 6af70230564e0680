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
        Qt.point(0, 186), Qt.point(330, 182), Qt.point(535, 62), Qt.point(515, -118), Qt.point(290, -186),
        Qt.point(-290, -186), Qt.point(-515, -118), Qt.point(-535, 62), Qt.point(-330, 182)
    ]

    objectName: "table"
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
    // Under the seats: a stack that is paid to a seat, or taken to the banker, goes in under its plate.
    Item {
        objectName: "stacks"
        anchors.fill: parent

        Template { objectName: "stackTemplate"; ChipStack {} }
    }
    Item {
        objectName: "seats"
        anchors.fill: parent

        Template { objectName: "seatTemplate"; SakongSeat {} }
    }
    Item {
        objectName: "winAmounts"
        anchors.fill: parent
        z: 8

        Template {
            objectName: "winAmountTemplate"

            Item {
                id: result

                // The instance stands on the seat's middle. Its label floats up beside the seat's cards, clear of
                // the picture, the name and the money: outward in the top row, where the banker sits between two
                // players, and towards the felt elsewhere.
                readonly property real fromMiddle: x - table.width / 2
                readonly property bool topRow: y < 250
                readonly property int side: Math.abs(fromMiddle) < 100 ? 1
                                          : (topRow === fromMiddle > 0) ? 1 : -1

                Item {
                    // Clear of the points beside the cards, and of the banker's neighbours; in the middle rows low
                    // enough not to float into the seat above.
                    x: result.side * (Math.abs(result.fromMiddle) < 100 ? 166 : 200)
                    y: result.y > 250 && result.y < 400 ? 40 : -18

                    Caption {
                        id: amount

                        objectName: "winAmount"
                        x: -width / 2
                        y: -height / 2
                        width: 150
                        height: 40
                        style: Text.Outline
                        styleColor: Theme.room
                        font { pixelSize: Theme.fontLarge; bold: true }
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 20

                        // Keeps the amount readable on the felt.
                        Rectangle {
                            anchors.centerIn: parent
                            z: -1
                            width: Math.min(amount.contentWidth + 24, amount.width)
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
}
