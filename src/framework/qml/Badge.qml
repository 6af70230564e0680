import QtQuick
import Nimbra.Engine

// A pill for an action, a rank or an amount. It grows with its text, up to `maximumWidth`. Its face is a box of its
// own, under the text, so that it is drawn whole at any scale.
Item {
    id: badge

    enum Kind { Shade, Gold, Positive, Danger, Info, Special, Neutral }

    property int kind: Badge.Shade
    property alias color: face.color
    property alias radius: face.radius
    property alias border: face.border
    property alias text: caption.text
    property alias textColor: caption.color
    // The objectName of the caption, for code that writes it.
    property alias captionName: caption.objectName
    // The full name of a picture shown before the text, such as "chips/red".
    property string picture
    property int fontSize: Theme.fontSmall
    // A badge that is given its width takes that as its maximumWidth too.
    property real maximumWidth: 240
    // Cuts a text too long for the widest badge short, instead of shrinking it.
    property bool elides: false
    // The room at each end of the text, where no picture stands: a badge that must hold a long amount in a narrow
    // place gives it less.
    property real endPadding: height * 0.4
    readonly property real inset: picture ? height + 2 : endPadding
    // Fitting a text to the width lays it out at several sizes, and a new text is laid out against the old one's
    // width before the badge has grown, so only a text too long for the widest badge is fitted to the width.
    readonly property bool overflows: inset + measure.advanceWidth + endPadding + 2 > maximumWidth

    implicitWidth: Math.min(maximumWidth, Math.max(1.4 * height, inset + measure.advanceWidth + endPadding + 2))
    implicitHeight: Math.round(fontSize * 1.6)

    Box {
        id: face

        anchors.fill: parent
        radius: height / 2
        color: [Theme.shade, Theme.gold, Theme.positive, Theme.danger, Theme.info, Theme.special,
            Theme.outline][badge.kind]
        border.width: badge.kind === Badge.Shade ? 0 : 1.5
        border.color: Qt.lighter(color, 1.3)
    }
    TextMetrics {
        id: measure

        font: caption.font
        text: caption.text
    }
    Picture {
        x: 3
        y: 3
        width: badge.height - 6
        height: width
        visible: badge.picture !== ""
        name: badge.picture
    }
    Caption {
        id: caption

        anchors.fill: parent
        anchors.leftMargin: badge.inset
        anchors.rightMargin: badge.endPadding
        color: badge.kind === Badge.Gold ? Theme.textOnGold : Theme.text
        font.pixelSize: badge.fontSize
        font.bold: true
        fontSizeMode: badge.elides ? Text.FixedSize : badge.overflows ? Text.Fit : Text.VerticalFit
    }
}
