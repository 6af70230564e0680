import QtQuick
import Nimbra.Engine

// The phone's action bar, for the bottom band's right end: one of four groups at a time.
Item {
    id: bar

    width: 744
    height: Theme.actionHeight

    AmountGroup {
        objectName: "Group_Check_Fold_Bet"
        stayName: "checkButton"
        stayText: qsTr("^check")
        moreText: qsTr("^bet")
    }
    AmountGroup { objectName: "Group_Call_Fold_Raise"; stayName: "callButton"; moreText: qsTr("^raise") }
    Row {
        objectName: "Group_AllIn_Fold"
        spacing: 12
        visible: false

        ActionButton { objectName: "foldButton"; width: 200; kind: ActionButton.Danger; text: qsTr("^fold") }
        ActionButton { objectName: "allInButton"; width: bar.width - 212; iconName: "bolt" }
    }
    // The four choices before the turn, none covering what stands to the left of the bar.
    AheadRow {
        id: preTurn

        objectName: "Group_Pre_Turn"
        anchors.right: parent.right
        room: bar.width
        visible: false

        AheadToggle { objectName: "preFold"; fit: preTurn.fit; text: qsTr("^fold") }
        AheadToggle { objectName: "preCheckFold"; fit: preTurn.fit; text: qsTr("^check_fold") }
        AheadToggle { objectName: "preCheck"; fit: preTurn.fit; text: qsTr("^check") }
        AheadToggle { objectName: "preCall"; fit: preTurn.fit; text: qsTr("^call_any") }
    }
}
