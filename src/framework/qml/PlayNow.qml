import QtQuick
import Nimbra.Engine
import Nimbra.Framework

// The look of a PlayNowDropdown. It fills the scene, for the sake of its notices, and takes no tap beside its parts.
// The list opens towards the middle of the screen, and scrolls when it is longer than the room there. Opening upwards
// it keeps below `listTop`: a table gives the lowest edge of its top bar, or of what else stands above the list.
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
    // The list stands this far from the button, plainly apart from it.
    readonly property real clearance: Theme.spacing
    readonly property bool opensUpward: buttonY > height / 2
    property real listTop: 0
    readonly property real listRoom: (opensUpward ? buttonY - listTop : height - buttonY - buttonHeight) - 2 * gap
    // The list's span across the scene, for a table that keeps it below what stands above it there.
    readonly property real listLeft: list.x
    readonly property real listRight: list.x + list.width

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
        id: list

        objectName: "Image_DropdownList"
        x: Math.max(Theme.spacing, playNow.buttonX + playNow.buttonWidth - width)
        y: playNow.opensUpward ? playNow.buttonY - playNow.clearance - height
                               : playNow.buttonY + playNow.buttonHeight + playNow.clearance
        width: Math.max(520, 200 * heading.texts.length)
        height: Math.min(playNow.listRoom, title.height + heading.height + rows.height + 2 * playNow.gap)
        radius: Theme.radius
        border.color: Theme.goldDark
        visible: false

        TapShield {}
        // What the list is for, unless its one heading already says it.
        Caption {
            id: title

            objectName: "dropdownTitle"
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: playNow.gap }
            height: visible ? 44 : 0
            visible: heading.texts.length > 1
            horizontalAlignment: Text.AlignLeft
            leftPadding: Theme.spacingSmall
            color: Theme.goldLight
            font.pixelSize: Theme.fontBody
            font.bold: true
            text: qsTr("^choose_stakes")
        }
        PlayNowRow {
            id: heading

            objectName: "dropdownHeading"
            anchors { left: parent.left; right: parent.right; top: title.bottom; margins: playNow.gap; topMargin: 0 }
            isHeading: true
        }
        Flickable {
            anchors { fill: parent; margins: playNow.gap; topMargin: playNow.gap + title.height + heading.height }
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
