import QtQuick
import Nimbra.Engine

// A sheet that slides in from the right edge of the screen. Its children go on the sheet.
FullScreen {
    id: root

    property bool open
    property real sheetWidth: 420
    property real reveal: open ? 1 : 0
    default property alias content: sheet.data

    visible: reveal > 0 || open
    Behavior on reveal { NumberAnimation { duration: 220; easing.type: Easing.OutCubic } }

    children: [
        Rectangle {
            anchors.fill: parent
            color: Theme.scrim
            opacity: root.reveal
            MouseArea { objectName: "drawerScrim"; anchors.fill: parent }
        },
        Rectangle {
            id: sheet
            x: root.width - root.reveal * width
            width: root.sheetWidth
            height: root.height
            color: Theme.surface
            MouseArea { anchors.fill: parent }
            Rectangle { width: 2; height: parent.height; color: Theme.outline }
        }
    ]
}
