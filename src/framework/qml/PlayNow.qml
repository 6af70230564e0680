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
    // Each column's share of the list's width, which is 520 at least.
    property real columnWidth: 200
    // The button is shown: a table keeps its own controls clear of it.
    readonly property bool buttonShown: button.visible

    readonly property real gap: Theme.spacingSmall
    // The list stands this far from the button, plainly apart from it.
    property real clearance: Theme.spacing
    readonly property bool opensUpward: buttonY > height / 2
    property real listTop: 0
    readonly property real listRoom: (opensUpward ? buttonY - listTop : height - buttonY - buttonHeight) - 2 * gap
    // The list's span across the scene, for a table that keeps it below what stands above it there.
    readonly property real listLeft: list.x
    readonly property real listRight: list.x + list.width
    // Where the list opens upward over rows of one height (the lobby's rooms), its top keeps to a boundary between two
    // of them, so that no row's button shows in part above it: `rowEdge` is one such boundary, as the rows now lie,
    // and `rowsTop` the highest that is in sight. Longer lists scroll below it: PlayNowDropdown gives that top. A
    // `rowPitch` of 0 leaves the top where the list's lines put it.
    property real rowPitch: 0
    property real rowEdge: 0
    property real rowsTop: 0
    // Elsewhere an upward list's top keeps clear of what must show whole or not at all (a seat's plate, its banker
    // mark, an empty seat's sit button: each tagged `keptWhole`), anywhere in `scene`. It rises to cover such a
    // part whole where it can, or else stops below it, and the lines scroll: PlayNowDropdown gives that top.
    property Item scene: parent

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

        // The title's height where the list has one, and the list's height with and without it. Each line is as
        // tall as the headings.
        readonly property real titleRoom: heading.texts.length > 1 ? 44 : 0
        property int lineCount: 0
        readonly property real bareHeight: heading.height * (1 + lineCount) + 2 * playNow.gap
        readonly property real linesHeight: Math.min(playNow.listRoom, titleRoom + bareHeight)
        readonly property real foot: playNow.buttonY - playNow.clearance
        readonly property bool keepsToRows: playNow.opensUpward && playNow.rowPitch > 0
        // An upward list's top: at a boundary between two rows, or kept clear of the parts that show whole or not at
        // all. PlayNowDropdown gives it.
        property real clearTop: 0
        readonly property real topEdge: !visible || !playNow.opensUpward ? foot - linesHeight : clearTop

        objectName: "Image_DropdownList"
        x: Math.max(Theme.spacing, playNow.buttonX + playNow.buttonWidth - width)
        y: playNow.opensUpward ? foot - height : playNow.buttonY + playNow.buttonHeight + playNow.clearance
        width: Math.max(520, playNow.columnWidth * heading.texts.length)
        height: foot - topEdge
        radius: Theme.radius
        border.color: Theme.goldDark
        visible: false

        TapShield {}
        // What the list is for, unless its one heading already says it.
        Caption {
            id: title

            objectName: "dropdownTitle"
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: playNow.gap }
            // What a top at a row's boundary, or one risen to cover a seat's part whole, adds, the title takes,
            // standing in the middle of it, just as the lines keep to the foot.
            height: list.titleRoom + Math.max(0, list.height - list.linesHeight)
            // A list that stops short below a seat gives up its title first.
            visible: list.titleRoom > 0 && (list.keepsToRows || list.height >= list.linesHeight - 0.5)
            horizontalAlignment: Text.AlignLeft
            leftPadding: Theme.spacingSmall
            color: Theme.goldLight
            font.pixelSize: Theme.fontBody
            font.bold: true
            text: qsTr("^choose_stakes")
        }
        // The headings and the lines keep to the foot.
        PlayNowRow {
            id: heading

            objectName: "dropdownHeading"
            anchors { left: parent.left; right: parent.right; bottom: lines.top; margins: playNow.gap; bottomMargin: 0 }
            isHeading: true
        }
        Flickable {
            id: lines

            objectName: "dropdownLines"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: playNow.gap }
            height: Math.min(rows.height,
                             list.height - (title.visible ? title.height : 0) - heading.height - 2 * playNow.gap)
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
