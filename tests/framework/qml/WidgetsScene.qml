import QtQuick
import Nimbra.Engine
import Nimbra.Framework

// One of each shared widget. A test's installer takes hold of those that it needs.
Item {
    width: 1280
    height: 720

    Backdrop {}
    AmountPicker { objectName: "amount"; x: 40; y: 40 }
    Picture { objectName: "avatar"; x: 700; y: 40; width: 80; height: 80; name: "avatars/default" }
    Caption { objectName: "keyed"; x: 800; y: 40; text: "^bet_amount" }
    Caption { objectName: "unkeyed"; x: 800; y: 80; text: "plain" }

    Row {
        x: 40
        y: 240
        spacing: 10

        Repeater {
            model: 3

            MouseArea {
                required property int index

                objectName: "switch" + index
                width: 80
                height: 80
                hoverEnabled: true

                Picture { objectName: "image"; anchors.fill: parent }
            }
        }
    }

    VersionCheck { objectName: "version" }
    PlayNow { objectName: "playNow" }
    MessageDialog { objectName: "message" }
}
