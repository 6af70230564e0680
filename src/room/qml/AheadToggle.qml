import QtQuick
import Nimbra.Engine

// A choice made before the turn comes, as wide as its caption on one line. Its `AheadRow` shrinks the captions of the
// row together by `fit` when they do not fit at the full size.
CheckToggle {
    id: ahead

    property real fit: 1
    readonly property int fullFontSize: 22
    readonly property real captionWidth: metrics.advanceWidth
    readonly property real sidePadding: leftPadding + rightPadding + 2

    width: Math.ceil(sidePadding + captionWidth * font.pixelSize / fullFontSize)
    height: Theme.actionHeight
    leftPadding: indicator.x + indicator.width + Theme.spacingSmall
    rightPadding: 10
    framed: true
    // Never below the smallest text of the look.
    font.pixelSize: Math.max(Theme.fontSmall, Math.floor(fullFontSize * fit))

    TextMetrics {
        id: metrics
        font.family: Theme.fontFamily
        font.pixelSize: ahead.fullFontSize
        text: ahead.text
    }
}
