import QtQuick
import Nimbra.Engine

// What opens from the top bar's menu button: a solid column of lines that slides out below the bar's left end at
// "OnMenu" and back at "OffMenu", over a shield that puts it away at a tap beside it. The code sets the state.
Item {
    id: menu

    default property alias lines: column.data
    // The scene's top bar, below whose left end the menu opens, wherever the screen's top lies.
    required property Item bar
    readonly property bool out: state === "OnMenu"
    // 1 while out, 0 while in: the panel slides between the two.
    property real shown: out ? 1 : 0

    objectName: "menu"
    visible: shown > 0
    Behavior on shown { NumberAnimation { duration: 220; easing.type: Easing.OutCubic } }

    MouseArea { objectName: "menuShield"; anchors.fill: parent; visible: menu.out }
    Rectangle {
        x: 12 - (1 - menu.shown) * (width + 24)
        y: menu.bar.y + menu.bar.height + 4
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
