import QtQuick
import Nimbra.Engine

// Fold, stay in, or put in more. The last button opens an upright slider at the edge of the screen, where it covers
// neither the board nor the player's cards.
Item {
    id: group

    property alias stayName: stay.objectName
    property alias stayText: stay.text
    property alias moreText: more.text

    component QuickAmount: ActionButton {
        width: 104
        height: Theme.controlHeight
        kind: ActionButton.Quiet
    }

    anchors.fill: parent
    visible: false

    ActionButton { objectName: "foldButton"; width: 200; kind: ActionButton.Danger; text: qsTr("^fold") }
    ActionButton { id: stay; x: 212; width: group.width - 428; kind: ActionButton.Positive }
    ActionButton { objectName: "oneClickButton"; anchors.right: parent.right; width: 204 }
    ActionButton {
        id: more

        objectName: "sliderToggle"
        anchors.right: parent.right
        width: 204
        kind: panel.visible ? ActionButton.Quiet : ActionButton.Primary
        iconName: panel.visible ? "down" : "up"
    }
    Panel {
        id: panel

        objectName: "sliderPanel"
        anchors { right: parent.right; bottom: parent.top; bottomMargin: Theme.spacingSmall }
        width: 204
        height: 460
        radius: Theme.radius
        border.color: Theme.goldDark

        TapShield {}
        Caption {
            objectName: "amountText"
            x: 10
            y: 8
            width: parent.width - 2 * x
            height: 56
            color: Theme.goldLight
            font { pixelSize: Theme.fontTitle; bold: true }
        }
        Column {
            x: 12
            y: 70
            spacing: 16

            QuickAmount { objectName: "maxButton"; text: qsTr("^max") }
            QuickAmount { objectName: "threeQuartersButton"; text: "3/4" }
            QuickAmount { objectName: "halfButton"; text: "1/2" }
            QuickAmount { objectName: "minButton"; text: qsTr("^min") }
        }
        AmountSlider { objectName: "slider"; x: 120; y: 70; width: 78; height: 288; orientation: Qt.Vertical }
        ActionButton {
            objectName: "okButton"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 12 }
            text: qsTr("^ok")
        }
    }
}
