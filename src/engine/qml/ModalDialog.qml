import QtQuick
import Nimbra.Engine

// A dialog over the whole scene, hidden at first. Its children are stacked in a column `contentWidth` wide, with
// `buttons` in a row below them. Its parent must fill the canvas.
Item {
    id: dialog

    default property alias content: body.data
    property alias buttons: buttonRow.data
    property alias title: heading.text
    // The objectName of the title, for code that writes it.
    property alias titleName: heading.objectName
    // The objectName of the cross in the corner. A dialog without one has no cross.
    property alias closeName: cross.objectName
    property alias spacing: body.spacing
    property real panelWidth: 680
    // The gap between the title, the body and the buttons.
    readonly property real gap: 24
    readonly property real contentWidth: panelWidth - 2 * margin
    readonly property real margin: 36

    anchors.fill: parent
    visible: false
    z: 100

    FullScreen {
        Rectangle {
            anchors.fill: parent
            color: Theme.scrim
        }
        TapShield {}
    }

    Panel {
        anchors.centerIn: parent
        width: dialog.panelWidth
        height: column.height + 2 * Theme.spacingLarge

        Column {
            id: column

            anchors.centerIn: parent
            width: dialog.contentWidth
            spacing: dialog.gap

            Column {
                width: parent.width
                spacing: 14
                visible: heading.text !== "" || cross.objectName !== ""

                Caption {
                    id: heading

                    x: Theme.controlHeight
                    width: parent.width - 2 * x
                    height: 48
                    color: Theme.gold
                    font.pixelSize: Theme.fontTitle
                    font.bold: true
                }
                Divider { width: parent.width }
            }
            Column {
                id: body

                width: parent.width
                spacing: Theme.spacing
            }
            Row {
                id: buttonRow

                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.spacing
            }
        }

        IconButton {
            id: cross

            anchors { top: parent.top; right: parent.right; margins: 20 }
            visible: objectName !== ""
            flat: true
            iconName: "close"
        }
    }
}
