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

    // As wide as its caption on one line needs, and no narrower than `usual`.
    component QuickAmount: ActionButton {
        id: quickAmount

        readonly property real needs: Math.ceil(words.advanceWidth) + 2 * horizontalPadding + 2
        property real usual: 72

        width: Math.max(usual, needs)
        height: Theme.controlHeight
        horizontalPadding: 6
        kind: ActionButton.Quiet
        font.pixelSize: Theme.fontSmall

        TextMetrics { id: words; font: quickAmount.font; text: quickAmount.text }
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

            // What the words' buttons need beyond their usual width, in a language whose words are long: the
            // fractions' buttons, whose captions need less, give it up, so that the slider keeps its length.
            readonly property real wordsNeed: Math.max(0, lowest.needs - lowest.usual)
                                             + Math.max(0, highest.needs - highest.usual)
            readonly property real fractionsWidth: Math.max(56, 72 - wordsNeed / 2)

            x: 6
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6

            QuickAmount { id: lowest; objectName: "minButton"; text: qsTr("^min") }
            QuickAmount { objectName: "halfButton"; text: "1/2"; usual: quick.fractionsWidth }
            QuickAmount { objectName: "threeQuartersButton"; text: "3/4"; usual: quick.fractionsWidth }
            QuickAmount { id: highest; objectName: "maxButton"; text: qsTr("^max") }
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
