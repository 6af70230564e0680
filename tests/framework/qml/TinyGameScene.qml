import QtQuick
import Nimbra.Engine
import Nimbra.Framework

TableScene {
    Caption {
        objectName: "potText"
        anchors.centerIn: parent
    }
    ActionButton {
        objectName: "betButton"
        x: 1000
        y: 620
        text: "10"
    }
    ReconnectionDialogs {}
}
