pragma ComponentBehavior: Bound
import QtQuick
import Nimbra.Engine

// The look of a RoomListView.
Item {
    id: header

    property list<string> ranks
    // The name first and the players last.
    property list<string> columns
    property int rank

    implicitWidth: 996
    implicitHeight: 128

    Row {
        spacing: Theme.spacingSmall

        Repeater {
            model: header.ranks

            ActionButton {
                required property int index
                required property string modelData

                objectName: "rankButton" + index
                width: 160; height: Theme.controlHeight
                kind: ActionButton.Quiet
                highlighted: index + 1 === header.rank
                text: modelData
            }
        }
    }
    CheckToggle { objectName: "hideFullTable"; anchors.right: parent.right; text: qsTr("^hide_full_tables") }

    Repeater {
        model: header.columns

        MouseArea {
            id: column

            required property int index
            required property string modelData
            readonly property bool isLast: index === header.columns.length - 1

            objectName: "column" + index
            x: index === 0 ? 0 : isLast ? 742 : 232 + (index - 1) * width
            y: 68
            width: index === 0 ? 232 : isLast ? 130 : 510 / (header.columns.length - 2)
            height: Theme.controlHeight

            Caption {
                anchors { fill: parent; rightMargin: 26 }
                color: Theme.textMuted
                font.pixelSize: Theme.fontBody
                text: column.modelData
            }
            Picture {
                objectName: "marker" + column.index
                x: column.width - 28
                y: 19
                width: 22
                height: 22
                tint: Theme.gold
            }
        }
    }
}
