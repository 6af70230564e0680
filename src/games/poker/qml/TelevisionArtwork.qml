pragma ComponentBehavior: Bound
import QtQuick
import Nimbra.Engine

// The best hand of the bonus or of the jackpot; `isDetailed` adds the list of those that win.
Column {
    id: artwork

    property bool showsBonus: true
    property bool isDetailed: false
    readonly property real cardWidth: isDetailed ? 66 : 38

    objectName: "artwork"
    spacing: isDetailed ? 10 : 2

    Caption {
        width: artwork.width
        color: Theme.gold
        font { pixelSize: artwork.isDetailed ? Theme.fontLarge : Theme.fontSmall; bold: true }
        text: artwork.showsBonus ? qsTr("^bonus") : qsTr("^jackpot")
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: artwork.showsBonus ? 2 : -artwork.cardWidth / 2

        Repeater {
            model: artwork.showsBonus ? ["spade_A", "heart_A"]
                                      : ["spade_10", "spade_J", "spade_Q", "spade_K", "spade_A"]

            Picture {
                required property string modelData

                width: artwork.cardWidth
                height: width * 1.4
                name: "cards/" + modelData
            }
        }
    }
    Caption {
        width: artwork.width
        visible: artwork.isDetailed
        font.pixelSize: Theme.fontSmall
        text: artwork.showsBonus ? "A K\nA Q\nA J\n" + qsTr("^bonus_any_pair")
                                 : qsTr("^royal_flush") + "\n" + qsTr("^straight_flush") + "\n"
                                   + qsTr("^four_of_a_kind") + "\n" + qsTr("^full_house")
    }
}
