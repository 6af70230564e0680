import QtQuick
import Nimbra.Engine
import Nimbra.Lobby

Item {
    Backdrop {}
    SortableRoomHeader {
        objectName: "header"
        x: 142; y: 20
        ranks: ["Regular", "Silver", "Gold", "Platinum"]
        columns: ["Table", "Min buy-in", "Max buy-in", "Blind", "Players"]
    }
    CompactRoomRow { objectName: "cell"; x: 142; y: 150 }
    Column { objectName: "settings"; x: 142; y: 280; width: 996 }
    Template { objectName: "settingTemplate"; RoomSettingRow {} }
    Template { objectName: "roomTemplate"; CompactRoomRow { objectName: "room"; canJoin: false; nameIndent: 28 } }

    Column { objectName: "playerListParent"; x: 142; y: 560 }
    Template { objectName: "playerTemplate"; Caption {} }
    Place { objectName: "realMark"; cx: -100 }
    Place { objectName: "casualMark"; cx: 300; cy: -280 }
    MouseArea {
        objectName: "link"
        width: 200; height: 60
        hoverEnabled: true
        Caption { objectName: "label"; anchors.fill: parent; text: "Stand up" }
    }
}
