import QtQuick
import Nimbra.Engine
import Nimbra.TableController

// The arrangement board, with the front hand at the top. The code lays the hand row out below it.
Item {
    id: board

    // The bottom band's bottom edge: the screen's, on a taller screen.
    property real bandBottom: height

    objectName: "CardCupboard"
    anchors.fill: parent
    visible: false

    component Tool: ActionButton {
        width: 200
        height: Theme.controlHeight
        kind: ActionButton.Quiet
    }

    Panel {
        objectName: "boardPanel"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -1
        // Narrow enough that the bets under the side seats' plates keep a clear space from it.
        width: 868
        height: 430
        border.color: Theme.goldDark

        TapShield {}
        Repeater {
            model: [qsTr("^capsa_front"), qsTr("^capsa_middle"), qsTr("^capsa_back")]

            // Level with the top of its row's holders, so that the room below a row's name, beside a lower seat,
            // is free for that seat's status and remarks while the board is open.
            Caption {
                required property int index
                required property string modelData

                x: 14
                y: 16 + 134 * index
                width: 114
                height: 36
                verticalAlignment: Text.AlignTop
                color: Theme.gold
                font.bold: true
                text: modelData
            }
        }
        // The chosen holder's frame lies under the holders, so that it marks one without covering it.
        Rectangle {
            objectName: "cardPointer"
            width: 98
            height: 133
            radius: 11
            color: Qt.alpha(Theme.gold, 0.16)
            border { width: 4; color: Theme.gold }
        }
        Repeater {
            model: 13

            MouseArea {
                required property int index

                objectName: "cardHolder" + index
                x: 134 + 100 * (index % 5)
                y: 14 + 134 * (2 - Math.floor(index / 5))
                width: 100
                height: 134

                // A hand card's size on a wide screen's row, and a rim.
                Picture { anchors.centerIn: parent; width: 80; height: 110; name: "cards/slot" }
            }
        }
        // In the table's own light text, at the body size: a grey one at the small size is lost at a phone's scale.
        Caption {
            objectName: "orderHint"
            x: 440
            y: 18
            width: 202
            height: 126
            font.pixelSize: Theme.fontBody
            wrapMode: Text.Wrap
            text: qsTr("^capsa_order_hint")
        }

        Column {
            x: 656
            y: 20
            spacing: 12

            Tool { objectName: "rankButton"; iconName: "list"; text: qsTr("^sort_by_rank") }
            Tool { objectName: "suitButton"; iconName: "spade"; text: qsTr("^sort_by_suit") }
            Tool { objectName: "resetButton"; iconName: "undo"; text: qsTr("^reset_cards") }
        }
    }

    // The thirteen cards of a deal, each shown while it is dealt: the row below the board, and the board's slots.
    Item {
        objectName: "cardLayer"
        anchors.fill: parent

        Repeater {
            model: 13

            // The row's places and scale are fixed; this size keeps the row, at its scale, 20 above the screen's
            // bottom edge on any screen.
            HandCard { width: 54; height: 75; visible: false }
        }
    }
    // The confirm, at the bottom band's right end, where it is the main action once every card is placed and the
    // hand row below the board is empty.
    ActionButton {
        objectName: "submitButton"
        x: parent.width - 12 - width
        y: board.bandBottom - 8 - height
        z: 1
        visible: false
        iconName: "check"
        text: qsTr("^capsa_submit")
    }
}
