import QtQuick
import Nimbra.Engine

// The progressive jackpot, in the top bar.
Rectangle {
    objectName: "jackpotMeter"
    x: 700
    y: 8
    width: 190
    height: Theme.controlHeight
    radius: Theme.radius
    color: Theme.surfaceSunken
    border { width: 2; color: Theme.goldDark }

    Caption {
        y: 2
        width: parent.width
        height: 28
        color: Theme.textMuted
        font.pixelSize: Theme.fontSmall
        // The heading and the amount share the pill's height: it may lose its leading, but not shrink.
        fontSizeMode: Text.HorizontalFit
        text: qsTr("^jackpot")
    }
    Caption {
        objectName: "jackpotAmount"
        x: 8
        y: 26
        width: parent.width - 2 * x
        height: 32
        color: Theme.goldLight
        font { pixelSize: 22; bold: true }
    }
}
