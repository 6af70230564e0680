import QtQuick
import Nimbra.Engine

// Chat at a card room, first in the bottom band: a round button, as at every table, that opens the field above it. It
// is shown only to a seated player, and the field goes with it.
Item {
    objectName: "chat"
    anchors.verticalCenter: parent.verticalCenter
    width: chatButton.width
    height: chatButton.height

    IconButton { id: chatButton; objectName: "chatButton"; checkable: true; iconName: "chat" }

    // Above the button, over the table: clear of the keyboard's rise and of the band's other controls.
    Panel {
        objectName: "chatPanel"
        x: 0
        y: -height - Theme.spacingSmall
        width: field.width + 2 * Theme.spacingSmall
        height: field.height + 2 * Theme.spacingSmall
        visible: chatButton.checked

        ChatEntry {
            id: field

            objectName: "chatField"
            anchors.centerIn: parent
            width: 320
        }
    }
}
