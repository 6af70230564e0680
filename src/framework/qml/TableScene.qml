import QtQuick
import Nimbra.Engine

// The frame of every table: the room, the felt and the top bar. Children lie above all three.
Item {
    id: scene

    property alias room: backdrop.room
    property alias cloth: felt.cloth
    property alias feltWidth: felt.width
    property alias feltHeight: felt.height
    // The felt's centre, upwards from the centre of the canvas.
    property real feltY: 4
    // The objectNames of the two pictures, for code that changes them.
    property alias backdropName: backdrop.pictureName
    property alias feltName: felt.objectName

    // IconButtons in the top left corner: menu or exit, then help.
    property alias leftTools: leftRow.data
    // RoomLines after them, one above the other: the room and its stakes, then the game's number.
    property alias roomLines: roomColumn.data
    // In the top right corner: a BalancePill, then IconButtons for sound and chat.
    property alias rightTools: rightRow.data

    width: 1280
    height: 720

    Backdrop { id: backdrop }
    Felt {
        id: felt

        anchors.centerIn: parent
        anchors.verticalCenterOffset: -scene.feltY
    }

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
    }
    Row {
        id: rightRow

        anchors.right: parent.right
        anchors.rightMargin: 12
        y: 8
        spacing: Theme.spacingSmall
    }
}
