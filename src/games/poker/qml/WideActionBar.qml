import QtQuick
import Nimbra.Engine

// The betting controls of a wide screen: one of three groups at a time.
Item {
    id: bar

    WideAmountGroup { objectName: "Group_Check_Fold_Bet"; stayText: qsTr("^check"); confirmText: qsTr("^bet") }
    WideAmountGroup { objectName: "Group_Call_Fold_Raise"; confirmText: qsTr("^raise") }
    Row {
        objectName: "Group_AllIn_Fold"
        anchors.bottom: parent.bottom
        spacing: Theme.spacingSmall
        visible: false

        ActionButton { objectName: "foldButton"; width: 130; kind: ActionButton.Danger; text: qsTr("^fold") }
        ActionButton { objectName: "allInButton"; width: bar.width - 138; iconName: "bolt" }
    }
}
