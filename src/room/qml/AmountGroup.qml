import QtQuick
import Nimbra.Engine

// Fold, stay in, or put in more. The last button opens the slider in the bar itself, in the place of fold and stay,
// so that while the player picks an amount it covers no seat, no card and no other control; the button, narrowed to
// its arrow, closes it again.
Item {
    id: group

    property alias stayName: stay.objectName
    property alias stayText: stay.text
    property string moreText

    component QuickAmount: ActionButton {
        width: 72
        height: Theme.controlHeight
        kind: ActionButton.Quiet
        font.pixelSize: Theme.fontSmall
    }

    anchors.fill: parent
    visible: false

    ActionButton {
        objectName: "foldButton"
        width: 200
        visible: !panel.visible
        kind: ActionButton.Danger
        text: qsTr("^fold")
    }
    ActionButton { id: stay; x: 212; width: group.width - 428; visible: !panel.visible; kind: ActionButton.Positive }
    ActionButton { objectName: "oneClickButton"; anchors.right: parent.right; width: 204 }
    ActionButton {
        id: more

        objectName: "sliderToggle"
        anchors.right: parent.right
        width: panel.visible ? 56 : 204
        kind: panel.visible ? ActionButton.Quiet : ActionButton.Primary
        iconName: panel.visible ? "down" : "up"
        text: panel.visible ? "" : group.moreText
    }
    Panel {
        id: panel

        objectName: "sliderPanel"
        anchors { left: parent.left; right: more.left; rightMargin: Theme.spacingSmall }
        height: parent.height
        radius: Theme.radius
        border.color: Theme.goldDark

        TapShield {}
        Row {
            id: quick

            x: 6
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6

            QuickAmount { objectName: "minButton"; text: qsTr("^min") }
            QuickAmount { objectName: "halfButton"; text: "1/2" }
            QuickAmount { objectName: "threeQuartersButton"; text: "3/4" }
            QuickAmount { objectName: "maxButton"; text: qsTr("^max") }
        }
        AmountSlider {
            objectName: "slider"
            anchors {
                left: quick.right
                right: ok.left
                verticalCenter: parent.verticalCenter
                margins: Theme.spacingSmall
            }
            height: Theme.controlHeight
        }
        // Confirms the amount that it shows: the slider's text is its caption.
        ActionButton {
            id: ok

            objectName: "okButton"
            captionName: "amountText"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: 6 }
            width: 196
            height: Theme.controlHeight
            font.pixelSize: 22
            text: qsTr("^ok")
        }
    }
}
