import QtQuick
import Nimbra.Engine

// The look of a TableChat: two buttons first in the bottom band, and the panels that they open. It fills the screen,
// so that the buttons keep to its bottom edge and the typing panel to its top.
Item {
    property alias chatEnabled: chatButton.enabled

    Row {
        objectName: "bottomBar"
        anchors { left: parent.left; bottom: parent.bottom; margins: 12; bottomMargin: 14 }
        spacing: Theme.spacingSmall

        IconButton { id: chatButton; objectName: "chatButton"; highlighted: typing.visible; iconName: "chat" }
        IconButton { objectName: "emojiButton"; highlighted: faces.visible; iconName: "emoji" }
    }

    // At the top, where a phone's keyboard does not cover it.
    Panel {
        id: typing

        objectName: "chatBackground"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 76
        width: 760
        height: 96
        visible: false

        TapShield {}
        TextEntry {
            objectName: "inputText"
            anchors { left: parent.left; right: send.left; margins: Theme.spacing }
            anchors.verticalCenter: parent.verticalCenter
            placeholderText: qsTr("^type_message")
        }
        ActionButton {
            id: send

            objectName: "sendButton"
            anchors { right: parent.right; margins: Theme.spacing; verticalCenter: parent.verticalCenter }
            width: 170
            height: 64
            iconName: "send"
            text: qsTr("^send")
        }
    }

    Panel {
        id: faces

        objectName: "emojiPackage"
        anchors { left: parent.left; bottom: parent.bottom; margins: 12; bottomMargin: 84 }
        width: grid.width + 24
        height: grid.height + 24
        visible: false

        TapShield {}
        Grid {
            id: grid

            anchors.centerIn: parent
            columns: 5

            Repeater {
                model: 25

                MouseArea {
                    id: face

                    required property int index

                    objectName: "emoji" + index
                    width: 80
                    height: 80

                    Picture {
                        anchors { fill: parent; margins: face.pressed ? 10 : 6 }
                        name: "emoji/" + face.index + "_0"
                    }
                }
            }
        }
    }
}
