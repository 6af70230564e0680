import QtQuick
import Nimbra.Engine

// A gold ribbon that announces a winner, a hand or a jackpot. Set its width; `radiant` puts rays behind it.
Item {
    id: banner

    property alias text: caption.text
    // The objectName of the caption, for code that writes it.
    property alias captionName: caption.objectName
    // The band's tint, for a ribbon in a tone of its own, and the colour of its words on it.
    property alias tint: band.tint
    property alias textColor: caption.color
    property bool radiant: false
    // How far up and down the rays reach, in all: a banner under something that must stay clear cuts them short.
    property real raysHeight: width
    // A ribbon in a narrow place may break its words over as many lines rather than shrink them.
    property int lines: 1

    implicitWidth: 400
    implicitHeight: width * 0.21

    Item {
        objectName: "rays"
        anchors.centerIn: parent
        width: banner.width
        height: Math.min(banner.width, banner.raysHeight)
        visible: banner.radiant
        clip: true

        Picture {
            anchors.centerIn: parent
            width: banner.width
            height: width
            name: "effects/rays"
        }
    }
    Picture {
        id: band

        anchors.fill: parent
        name: "effects/ribbon"
        stretch: true
    }
    Caption {
        id: caption

        x: banner.width * 0.13
        y: banner.height * 0.02
        width: banner.width - 2 * x
        height: banner.height * 0.79
        color: Theme.textOnGold
        font.pixelSize: Math.max(Theme.fontSmall, banner.height * 0.46)
        font.bold: true
        fontSizeMode: banner.lines > 1 ? Text.Fit : Text.HorizontalFit
        wrapMode: banner.lines > 1 ? Text.WordWrap : Text.NoWrap
        maximumLineCount: banner.lines
        lineHeight: banner.lines > 1 ? 0.9 : 1
    }
}
