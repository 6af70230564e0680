import QtQuick
import Nimbra.Engine

// The frame of every table: the room, the felt, the top bar and the bottom band. Children lie above the room and the
// felt; the bars lie above the felt's things, at `z` 45. On a taller screen than 16:9 the bars keep to the screen's
// top and bottom edges and the felt keeps the middle; at 16:9 and wider they lie at the canvas's edges.
Item {
    id: scene

    property alias room: backdrop.room
    property alias cloth: felt.cloth
    property alias feltGroup: felt.group
    property alias feltWidth: felt.width
    property alias feltHeight: felt.height
    // The felt's centre, upwards from the centre of the canvas.
    property real feltY: 4
    // The objectNames of the two pictures, for code that changes them.
    property alias backdropName: backdrop.pictureName
    property alias feltName: felt.objectName

    // In the top left corner: the way out (an ExitPill), then round IconButtons (menu, help, design).
    property alias leftTools: leftRow.data
    // RoomLines after them, one above the other: the room and its stakes, then the game's number. They have
    // `roomLinesWidth` between the buttons and the right group's first thing, 14 clear of each: the room's line takes
    // it all, and a note of the second line what is left of it after those before it.
    property alias roomLines: roomColumn.data
    readonly property alias roomLinesWidth: roomColumn.width
    readonly property alias roomLinesX: roomColumn.x
    // A table's chat field, while open, stands in the room lines' place, 60 high at the bar's buttons' height: at the
    // top, where a phone's keyboard does not rise, over no seat, card or control; the lines give way to it meanwhile.
    property bool chatOpen: false
    // A notice of the bar that stands in the room lines' place for a while: they give way to it meanwhile, as to chat.
    property bool roomLinesGiveWay: false
    // In the top right corner, ending 12 from the edge, a place for each kind at every table: the jackpot (a
    // JackpotPill, or a button of its shape), the player's own details, the top-up button, the money (a BalancePill)
    // and last the sound button. Each place keeps its width whether what it holds shows or not, so that nothing moves
    // under the player's finger and each thing stands where it stood at the last table.
    property alias jackpot: jackpotPlace.data
    property alias details: detailsPlace.data
    property alias topUp: topUpPlace.data
    property alias money: moneyPlace.data
    property alias sound: soundPlace.data
    readonly property alias jackpotPlace: jackpotPlace
    readonly property alias detailsPlace: detailsPlace
    readonly property alias moneyPlace: moneyPlace
    // Whether the jackpot's place holds a jackpot: the room lines take it over where it does not.
    property bool holdsJackpot: {
        for (let index = 0; index < jackpotPlace.children.length; ++index) {
            const child = jackpotPlace.children[index];
            if (child.visible && child.width > 0)
                return true;
        }
        return false;
    }
    // The bottom band, the lowest 88: chat, then emoji, then what else a table keeps there, from the left edge; the
    // actions, the main one last, ending at the right edge. The band is 72 high; a lower child centres itself in it
    // (`anchors.verticalCenter: parent.verticalCenter`).
    property alias bottomLeft: leftBand.data
    property alias bottomRight: rightBand.data
    // The top bar and the bottom band, each as wide as the canvas, for what a table anchors to them.
    readonly property alias topBar: topBar
    readonly property alias bottomBand: bottomBand
    // The canvas's width and the screen's height, in the canvas's units: taller than the canvas on a taller screen.
    // What a table keeps at the screen's top or bottom edge anchors to it, or fills it.
    readonly property alias screenArea: screenSpan
    readonly property real screenTop: screen.y
    readonly property real screenBottom: screen.y + screen.height
    // Where what a table keeps in the bottom band's left part after chat and emoji starts.
    readonly property real bottomLeftEnd: leftBand.x + leftBand.width + Theme.spacingSmall

    width: 1280
    height: 720

    Backdrop { id: backdrop }
    Felt {
        id: felt

        anchors.centerIn: parent
        anchors.verticalCenterOffset: -scene.feltY
    }
    FullScreen { id: screen }
    Item { id: screenSpan; y: screen.y; width: scene.width; height: screen.height }

    Item {
        id: topBar

        objectName: "topBar"
        y: scene.screenTop
        z: 45
        width: scene.width
        height: 76

        Row {
            id: leftRow

            x: 12
            y: 8
            spacing: Theme.spacingSmall
        }
        Column {
            id: roomColumn

            anchors.left: leftRow.right
            anchors.leftMargin: 14
            y: 8 + (Theme.controlHeight - height) / 2
            width: rightRow.x + (scene.holdsJackpot ? jackpotPlace.x : detailsPlace.x) - x - 14
            visible: !scene.chatOpen && !scene.roomLinesGiveWay
        }
        Row {
            id: rightRow

            anchors.right: parent.right
            anchors.rightMargin: 12
            y: 8
            spacing: Theme.spacingSmall

            component Place: Item { height: Theme.controlHeight }
            Place { id: jackpotPlace; width: 190 }
            Place { id: detailsPlace; width: Theme.controlHeight }
            Place { id: topUpPlace; width: Theme.controlHeight }
            Place { id: moneyPlace; width: 220 }
            Place { id: soundPlace; width: Theme.controlHeight }
        }
    }
    Item {
        id: bottomBand

        objectName: "bottomBand"
        y: scene.screenBottom - height
        z: 45
        width: scene.width
        height: 88

        Row {
            id: leftBand

            x: 12
            y: 8
            height: Theme.actionHeight
            spacing: Theme.spacingSmall
        }
        Row {
            id: rightBand

            anchors.right: parent.right
            anchors.rightMargin: 12
            y: 8
            height: Theme.actionHeight
            spacing: Theme.spacingSmall
        }
    }
}
