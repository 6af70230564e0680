import QtQuick
import Nimbra.Engine

// The phone's action bar, in the bottom right corner: one of four groups at a time.
Item {
    id: bar

    // A toggle as wide as its caption on one line. When the four do not fit the bar at the full size, their captions
    // shrink together by `fit`, a little, so that none wraps and none covers what stands to the left of the bar.
    component Ahead: CheckToggle {
        id: ahead

        property real fit: 1
        readonly property int fullFontSize: 22
        readonly property real captionWidth: metrics.advanceWidth
        readonly property real sidePadding: leftPadding + rightPadding + 2

        width: Math.ceil(sidePadding + captionWidth * font.pixelSize / fullFontSize)
        height: Theme.actionHeight
        leftPadding: indicator.x + indicator.width + Theme.spacingSmall
        rightPadding: 10
        framed: true
        // Never below the smallest text of the look.
        font.pixelSize: Math.max(Theme.fontSmall, Math.floor(fullFontSize * fit))

        TextMetrics {
            id: metrics
            font.family: Theme.fontFamily
            font.pixelSize: ahead.fullFontSize
            text: ahead.text
        }
    }

    anchors { right: parent.right; bottom: parent.bottom; rightMargin: 12; bottomMargin: 8 }
    z: 40
    width: 744
    height: Theme.actionHeight

    AmountGroup { objectName: "Group_Check_Fold_Bet"; stayName: "checkButton"; stayText: qsTr("^check"); moreText: qsTr("^bet") }
    AmountGroup { objectName: "Group_Call_Fold_Raise"; stayName: "callButton"; moreText: qsTr("^raise") }
    Row {
        objectName: "Group_AllIn_Fold"
        spacing: 12
        visible: false

        ActionButton { objectName: "foldButton"; width: 200; kind: ActionButton.Danger; text: qsTr("^fold") }
        ActionButton { objectName: "allInButton"; width: bar.width - 212; iconName: "bolt" }
    }
    Row {
        id: preTurn

        // The share of the full caption size at which the four fit.
        readonly property real fit: {
            const aheads = [preFold, preCheckFold, preCheck, preCall];
            let captions = 0;
            let rest = spacing * (aheads.length - 1);
            for (const ahead of aheads) {
                captions += ahead.captionWidth;
                rest += ahead.sidePadding;
            }
            return captions > 0 ? Math.min(1, (bar.width - rest) / captions) : 1;
        }

        objectName: "Group_Pre_Turn"
        anchors.right: parent.right
        spacing: Theme.spacingSmall
        visible: false

        Ahead { id: preFold; objectName: "preFold"; fit: preTurn.fit; text: qsTr("^fold") }
        Ahead { id: preCheckFold; objectName: "preCheckFold"; fit: preTurn.fit; text: qsTr("^check_fold") }
        Ahead { id: preCheck; objectName: "preCheck"; fit: preTurn.fit; text: qsTr("^check") }
        Ahead { id: preCall; objectName: "preCall"; fit: preTurn.fit; text: qsTr("^call_any") }
    }
}
