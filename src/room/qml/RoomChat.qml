import QtQuick
import Nimbra.Engine
import Nimbra.Framework

// Chat at a card room, first in the bottom band: a round button, as at every table, that opens the field in the top
// bar's place for it (`TableScene`'s `chatOpen`). It is shown only to a seated player, and the field goes with it.
Item {
    id: chat

    // The table's TableScene.
    required property TableScene table

    objectName: "chat"
    anchors.verticalCenter: parent.verticalCenter
    width: chatButton.width
    height: chatButton.height

    IconButton { id: chatButton; objectName: "chatButton"; checkable: true; iconName: "chat" }
    Binding { target: chat.table; property: "chatOpen"; value: chatButton.checked }

    // Placed from the button's own place: first in the bottom band, 12 from the left edge, centred in the band's 72
    // under its top 8.
    Item {
        objectName: "chatPanel"
        x: chat.table.roomLinesX - 12
        y: chat.table.screenTop + 8 - (chat.table.bottomBand.y + 8 + (Theme.actionHeight - chat.height) / 2)
        width: field.width
        height: field.height
        visible: chatButton.checked

        ChatEntry {
            id: field

            objectName: "chatField"
            width: chat.table.roomLinesWidth
        }
    }
}
