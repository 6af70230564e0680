pragma ComponentBehavior: Bound
import QtQuick
import Nimbra.Engine
import Nimbra.Room

// The game's log, over the chat field and the emoji.
Item {
    id: talk

    Panel {
        objectName: "gameLog"
        width: talk.width
        height: talk.height - 68
        radius: Theme.radius

        Caption {
            anchors.fill: parent
            visible: lines.height === 0
            color: Theme.textMuted
            font.pixelSize: Theme.fontSmall
            text: qsTr("^game_log")
        }
        Flickable {
            objectName: "logScroller"
            anchors { fill: parent; leftMargin: 14; rightMargin: 14; topMargin: 5; bottomMargin: 5 }
            contentHeight: lines.height
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Column { id: lines; objectName: "logLines" }
        }
        Template {
            objectName: "logLineTemplate"

            Caption {
                objectName: "logLine"
                width: talk.width - 28
                height: 24
                color: Theme.textMuted
                fontSizeMode: Text.HorizontalFit
                horizontalAlignment: Text.AlignLeft
                font.pixelSize: Theme.fontSmall
            }
        }
    }
    Row {
        objectName: "chat"
        anchors.bottom: parent.bottom
        spacing: Theme.spacingSmall

        // A viewer's talk is drawn half seen, like every locked control of the wide table.
        ChatEntry { objectName: "chatField"; width: talk.width - 136; opacity: enabled ? 1 : 0.5 }
        IconButton { objectName: "sendChatButton"; iconName: "send"; opacity: enabled ? 1 : 0.5 }
    }
    Item {
        objectName: "emojiSender"
        anchors.fill: parent

        IconButton {
            objectName: "emojiButton"
            anchors { right: parent.right; bottom: parent.bottom }
            opacity: enabled ? 1 : 0.5
            iconName: "emoji"
        }
        Panel {
            objectName: "emojiList"
            anchors { right: parent.right; bottom: parent.bottom; bottomMargin: 68 }
            width: grid.width + 24
            height: grid.height + 24
            visible: false

            TapShield {}
            Grid {
                id: grid

                anchors.centerIn: parent
                columns: 5
                spacing: 6

                Repeater {
                    model: 25

                    MouseArea {
                        id: choice

                        required property int index

                        objectName: "emoji" + index
                        width: 60
                        height: 60

                        Picture { anchors.fill: parent; name: "emoji/" + choice.index + "_0" }
                    }
                }
            }
        }
    }
}
