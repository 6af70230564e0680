import QtQuick
import Nimbra.Engine

// The phone's action bar, in the bottom right corner: one of four groups at a time.
Item {
    id: bar

    // As wide as its caption on one line, within bounds: long captions would wrap in an even share of the bar.
    component Ahead: CheckToggle {
        width: Math.min(260, Math.max(150, Math.ceil(leftPadding + rightPadding + contentItem.implicitWidth)))
        height: Theme.actionHeight
        framed: true
        font.pixelSize: 22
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
        objectName: "Group_Pre_Turn"
        anchors.right: parent.right
        spacing: Theme.spacingSmall
        visible: false

        Ahead { objectName: "preFold"; text: qsTr("^fold") }
        Ahead { objectName: "preCheckFold"; text: qsTr("^check_fold") }
        Ahead { objectName: "preCheck"; text: qsTr("^check") }
        Ahead { objectName: "preCall"; text: qsTr("^call_any") }
    }
}
