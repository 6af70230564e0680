import QtQuick
import Nimbra.Engine
import Nimbra.Framework

// The look of a PlayNowDropdown. It fills the scene, for the sake of its notices, and takes no tap beside its parts.
// The list opens towards the middle of the screen, and scrolls when it is longer than the room there.
Item {
    id: playNow

    // The button's rectangle; at first the bottom right corner.
    property real buttonX: width - buttonWidth - Theme.spacing
    property real buttonY: height - buttonHeight - Theme.spacing
    property real buttonWidth: 260
    property real buttonHeight: Theme.actionHeight
    // The button is shown: a table keeps its own controls clear of it.
    readonly property bool buttonShown: button.visible

    readonly property real gap: Theme.spacingSmall
    readonly property bool opensUpward: buttonY > height / 2
    readonly property real listRoom: (opensUpward ? buttonY : height - buttonY - buttonHeight) - 2 * gap

    anchors.fill: parent
    // Above the table and below its dialogs.
    z: 90

    ActionButton {
        id: button

        objectName: "Button_PlayNowDropdown"
        x: playNow.buttonX
        y: playNow.buttonY
        width: playNow.buttonWidth
        height: playNow.buttonHeight
        visible: false
        iconName: "play"
        text: qsTr("^play_now")
    }

    Panel {
        objectName: "Image_DropdownList"
        x: Math.max(Theme.spacing, playNow.buttonX + playNow.buttonWidth - width)
        y: playNow.opensUpward ? playNow.buttonY - playNow.gap - height
                               : playNow.buttonY + playNow.buttonHeight + playNow.gap
        width: Math.max(520, 200 * heading.texts.length)
        height: Math.min(playNow.listRoom, heading.height + rows.height + playNow.gap)
        radius: Theme.radius
        border.color: Theme.goldDark
        visible: false

        TapShield {}
        PlayNowRow {
            id: heading

            objectName: "dropdownHeading"
            anchors { left: parent.left; right: parent.right; margins: playNow.gap }
            isHeading: true
        }
        Flickable {
            anchors { fill: parent; margins: playNow.gap; topMargin: heading.height }
            contentHeight: rows.height
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Column {
                id: rows

                objectName: "dropdownRows"
                width: heading.width
            }
        }
    }

    Template {
        objectName: "DropdownItemTemplate"

        PlayNowRow {
            objectName: "playNowRow"
            anchors { left: parent?.left; right: parent?.right }
        }
    }

    MessageDialog {
        objectName: "gameClosedDialog"
        message: qsTr("^game_closed")
    }
    MessageDialog {
        objectName: "underPromotionDialog"
        message: qsTr("^under_promotion")
    }
}
