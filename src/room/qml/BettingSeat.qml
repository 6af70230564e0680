import QtQuick
import Nimbra.Framework

// The look of a BettingSeatView: a seat with a turn ring, and a badge for its last action.
RoomSeat {
    component Status: Badge {
        anchors.horizontalCenter: parent.horizontalCenter
        // In the status slot, on its pill when the seat is reserved, folded or all in.
        y: -28
        visible: false
        maximumWidth: 148
    }

    halo: TurnRing { objectName: "turnRing"; anchors.fill: parent }

    Status { objectName: "Status_Check"; kind: Badge.Info; text: qsTr("^check") }
    Status { objectName: "Status_Call"; kind: Badge.Positive; text: qsTr("^call") }
    Status { objectName: "Status_Raise"; kind: Badge.Gold; text: qsTr("^raise") }
    Status { objectName: "Status_Folded"; kind: Badge.Neutral; text: qsTr("^fold") }
    Status { objectName: "Status_AllIn"; kind: Badge.Danger; text: qsTr("^all_in") }
}
