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

    MouseArea {
        objectName: "tab"
        x: 800
        y: 240
        width: 200
        height: 80

        Picture { objectName: "image"; width: 80; height: 80 }
        Caption { objectName: "title"; x: 90; text: "Tab" }
        Divider { objectName: "underline"; y: 78; width: 200 }
    }
    Item { objectName: "cells"; x: 600; y: 400 }
    Template {
        objectName: "cellTemplate"

        Item {}
    }
    SideDrawer {
        objectName: "drawer"

        Caption { objectName: "drawerText"; x: 40; y: 40; text: "Menu" }
    }
    VersionCheck { objectName: "version" }
    PlayNow { objectName: "playNow" }
    MessageDialog { objectName: "message" }
}
