import QtQuick
import Nimbra.Engine

// A notice of the table on its felt, such as that it waits for players, for the next round or for a banker: the one
// look of every table's notices, a dark pill with a gold rim, as wide as its one line of words, which shrink to fit
// `maximumWidth`.
Rectangle {
    id: notice

    property alias text: caption.text
    // The objectName of the caption, for code that writes it.
    property alias captionName: caption.objectName
    property alias textColor: caption.color
    property real maximumWidth: 420
    readonly property real inset: 20

    implicitWidth: Math.min(maximumWidth, Math.ceil(measure.advanceWidth) + 2 * inset)
    implicitHeight: 44
    radius: height / 2
    color: Theme.shade
    border.color: Theme.goldDark

    TextMetrics {
        id: measure

        font: caption.font
        text: caption.text
    }
    Caption {
        id: caption

        anchors.fill: parent
        anchors.leftMargin: notice.inset
        anchors.rightMargin: notice.inset
        color: Theme.goldLight
        font.pixelSize: Theme.fontBody
        font.bold: true
    }
}
