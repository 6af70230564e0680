import QtQuick
import Nimbra.Engine

// Hides the scene, and keeps taps from it, while it waits for the server. Its parent must fill the canvas.
Item {
    property alias text: caption.text
    // The objectName of the caption, for code that writes it.
    property alias captionName: caption.objectName

    anchors.fill: parent
    z: 90

    Backdrop {
        TapShield {}
    }
    Column {
        anchors.centerIn: parent
        spacing: Theme.spacingLarge

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 440
            height: 110
            name: "logos/nimbra"
        }
        Spinner { anchors.horizontalCenter: parent.horizontalCenter }
        Caption {
            id: caption

            width: 800
            color: Theme.textMuted
        }
    }
}
