import QtQuick
import Nimbra.Engine

// What opens from the top bar's menu button: a column of lines below the bar's left end, and a shield beside it that
// puts it away at a tap. The code shows and hides it.
Item {
    id: menu

    default property alias lines: column.data

    objectName: "tableMenu"
    visible: false

    MouseArea { objectName: "menuShield"; anchors.fill: parent }
    Rectangle {
        x: 12
        y: 80
        width: 300
        height: column.height + 24
        radius: Theme.radius
        // Solid, so that nothing of the table shows through it.
        color: Theme.surface
        border.color: Theme.outline

        // A tap between the lines is the menu's own, not the shield's.
        TapShield {}
        Column {
            id: column

            anchors.centerIn: parent
            spacing: Theme.spacingSmall
        }
    }
}
