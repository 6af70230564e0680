import QtQuick
import QtQuick.Templates as T
import Nimbra.Engine

// One game in the lobby's side bar. Gold while `highlighted`.
T.Button {
    id: tab

    // The name of its GameType.
    property string game

    objectName: "Button_" + game
    implicitWidth: 216
    implicitHeight: 70
    focusPolicy: Qt.NoFocus

    background: Rectangle {
        radius: Theme.radius
        color: tab.highlighted ? Qt.alpha(Theme.gold, 0.16) : tab.down ? Theme.surfaceRaised : Theme.surface
        border { width: 2; color: tab.highlighted ? Theme.gold : Theme.outline }
    }
    Picture {
        x: 31 - width / 2
        y: (tab.height - height) / 2
        width: height * 0.75
        height: Math.min(56, tab.height - 14)
        name: tab.game === "" ? "" : "games/" + tab.game
    }
    Caption {
        x: 62; y: 4; width: tab.width - 68; height: tab.height - 8
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.WordWrap
        lineHeight: 0.9
        color: tab.highlighted ? Theme.goldLight : Theme.text
        font { pixelSize: 21; bold: true }
        text: tab.text
    }
}
