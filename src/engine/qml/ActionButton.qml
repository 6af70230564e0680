import QtQuick
import QtQuick.Templates as T
import Nimbra.Engine

// A button with a caption, and optionally an icon before it.
T.Button {
    id: control

    enum Kind { Primary, Quiet, Danger, Positive, Info }

    property int kind: ActionButton.Primary
    // A picture of the group "icons", such as "plus".
    property string iconName
    // Whether the icon stands over the caption rather than before it, where a button is narrow.
    property bool iconAbove: false
    // The objectName of the caption, for code that holds it as a label of its own.
    property alias captionName: caption.objectName
    property real radius: Theme.radius
    // What the caption says, also when code writes the caption itself.
    readonly property string shownText: caption.text
    readonly property bool golden: kind === ActionButton.Primary || checked || highlighted
    readonly property color ink: golden ? Theme.textOnGold : Theme.text
    // The caption's colour while the button cannot be used, and how much of the caption and icon then shows.
    property color disabledInk: Theme.text
    property real disabledOpacity: Theme.disabledOpacity
    readonly property color face: golden ? Theme.gold
                                : kind === ActionButton.Danger ? Theme.danger
                                : kind === ActionButton.Positive ? Theme.positive
                                : kind === ActionButton.Info ? Theme.info : Theme.surfaceRaised

    implicitWidth: 220
    implicitHeight: Theme.actionHeight
    horizontalPadding: Math.min(Theme.spacing, width / 12)
    verticalPadding: 2
    spacing: Theme.spacingSmall
    focusPolicy: Qt.NoFocus
    font.family: Theme.fontFamily
    font.pixelSize: height < Theme.actionHeight ? Theme.fontBody : Theme.fontLarge
    font.bold: true
    font.hintingPreference: Font.PreferNoHinting

    Rectangle {
        id: body

        readonly property color shown: !control.enabled ? Theme.surface
                                     : control.down ? Qt.darker(control.face, 1.3) : control.face
        readonly property bool gleams: control.golden && control.enabled && !control.down

        anchors.fill: parent
        radius: control.radius
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(body.shown, 1.12) }
            GradientStop { position: 1; color: body.gleams ? Theme.goldDeep : Qt.darker(body.shown, 1.22) }
        }

        Rim { border.color: body.gleams ? Theme.goldLight : Qt.lighter(body.shown, 1.35) }
    }

    Item {
        x: control.leftPadding
        y: control.topPadding
        width: control.availableWidth
        height: control.availableHeight
        opacity: control.enabled ? 1 : control.disabledOpacity
        scale: control.down ? 0.96 : 1

        Picture {
            id: glyph

            // Centred with the caption's words, measured from the words themselves: the caption's drawn width
            // lags behind when the button grows back from its picture alone, and the picture then met its word.
            x: {
                if (control.iconAbove)
                    return (parent.width - width) / 2
                const words = caption.text ? control.spacing + Math.min(caption.implicitWidth, caption.width) : 0
                return (parent.width - width - words) / 2
            }
            y: control.iconAbove ? 0 : (parent.height - height) / 2
            width: visible ? control.font.pixelSize * (control.iconAbove ? 1 : 1.2) : 0
            height: width
            visible: control.iconName !== ""
            name: control.iconName ? "icons/" + control.iconName : ""
            tint: caption.color
        }
        Caption {
            id: caption

            anchors.fill: parent
            anchors.leftMargin: control.iconName && !control.iconAbove ? glyph.width + control.spacing : 0
            anchors.topMargin: control.iconAbove ? glyph.y + glyph.height : 0
            text: control.text
            font: control.font
            color: control.enabled ? control.ink : control.disabledInk
            wrapMode: Text.WordWrap
        }
    }
}
