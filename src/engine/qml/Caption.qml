import QtQuick
import Nimbra.Engine

// Plain, themed text. Given a size, it shrinks to fit it and is cut short only as a last resort.
Text {
    color: Theme.text
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
    // Hinted glyphs are spaced unevenly once the canvas is scaled.
    font.hintingPreference: Font.PreferNoHinting
    textFormat: Text.PlainText
    fontSizeMode: Text.Fit
    minimumPixelSize: Theme.fontMinimum
    elide: Text.ElideRight
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
