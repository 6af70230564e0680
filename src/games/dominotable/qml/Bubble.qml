import QtQuick
import Nimbra.Engine

// A seat's bubble: its last action, a held seat's countdown or what the player said. Its caption is "text".
Rectangle {
    // What it says, for a ribbon that says it instead while it lies over the bubble.
    readonly property alias text: caption.text
    property alias textOpacity: caption.opacity
    property real minimumHeight: 0

    width: Math.max(90, caption.implicitWidth + 24)
    height: Math.max(minimumHeight, caption.implicitHeight + 12)
    radius: Theme.radiusSmall
    color: "#e6f4f1e9"
    border.color: Theme.goldDark
    visible: false

    Caption {
        id: caption

        objectName: "text"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, 240)
        color: "black"
        font.pixelSize: Theme.fontSmall
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: 3
    }
}
