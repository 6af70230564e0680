pragma ComponentBehavior: Bound
import QtQuick
import Nimbra.Engine

// The rank buttons, the column headings and the rooms.
Panel {
    id: panel

    property bool loading: true
    /// The last answer for this game was no list.
    property bool failed: false
    // Where the rooms lie in the panel, for what opens over them: the top of the first in sight, their pitch, and how
    // far they are scrolled.
    readonly property real rowsTop: list.y
    readonly property real rowPitch: list.rowHeight
    readonly property real rowsScrolled: list.contentY

    width: 1020
    height: 524

    Row {
        x: 12; y: 12
        spacing: Theme.spacingSmall

        Repeater {
            model: 4

            ActionButton {
                required property int index

                objectName: "rankButton" + index
                width: 156; height: Theme.controlHeight
                kind: ActionButton.Quiet
            }
        }
    }
    ActionButton {
        objectName: "waitingListButton"
        x: 688; y: 12; width: 250; height: Theme.controlHeight
        kind: ActionButton.Info
        iconName: "crown"
        text: qsTr("^banker_queue")
    }
    IconButton { objectName: "Button_Refresh"; x: 948; y: 12; iconName: "refresh" }

    Item {
        objectName: "columnHeadings"
        x: 12; y: 78; width: 996; height: 42

        Caption {
            x: 16
            width: 212
            height: 42
            horizontalAlignment: Text.AlignLeft
            color: Theme.textMuted
            font.pixelSize: Theme.fontBody
            text: qsTr("^table_name")
        }
        AmountColumns { objectName: "amountHeadings"; color: Theme.textMuted; fontSize: Theme.fontBody }
        Caption {
            x: 736
            width: 116
            height: 42
            color: Theme.textMuted
            font.pixelSize: Theme.fontBody
            text: qsTr("^players")
        }
    }

    RecyclingList {
        id: list
        objectName: "roomList"
        x: 12; y: 122; width: 996; height: panel.height - 134

        Template { objectName: "rowTemplate"; RoomRow {} }
    }
    Spinner { anchors.centerIn: list; visible: panel.loading }
    Caption {
        objectName: "noRoomsText"
        anchors { fill: list; margins: 60 }
        visible: !panel.loading && list.count === 0
        color: Theme.textMuted
        wrapMode: Text.Wrap
        font.pixelSize: Theme.fontLarge
        text: panel.failed ? qsTr("^tables_unavailable") : qsTr("^no_tables")
    }
}
