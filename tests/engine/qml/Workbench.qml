import QtQuick
import Nimbra.Engine

Item {
    Backdrop {}
    Place {
        objectName: "seat"
        cx: -300; cy: 200; width: 200; height: 100; scale: 0.5
        Caption { objectName: "nameText"; anchors.fill: parent; text: qsTr("^close") }
        Item { objectName: "hand"; anchors.fill: parent }
    }
    Template {
        objectName: "cardTemplate"
        Picture {
            objectName: "card"
            width: 100; height: 140
            name: "cards/spade_A"
            MouseArea { objectName: "grip"; anchors.fill: parent }
        }
    }
    Template {
        objectName: "leafTemplate"
        Picture {
            objectName: "leaf"
            width: 100; height: 140
            name: "cards/card_back"
            Template { objectName: "sparkTemplate"; Picture { objectName: "spark"; width: 20; height: 20 } }
        }
    }
    Column {
        x: 60; y: 260; spacing: 16
        ActionButton { objectName: "button"; text: "Go" }
        CheckToggle { objectName: "toggle"; text: "On" }
        TextEntry { objectName: "field"; width: 400 }
        AmountSlider { objectName: "slider"; width: 400 }
    }
    RecyclingList {
        objectName: "list"
        x: 900; y: 30; width: 340; height: 650
        Template {
            objectName: "rowTemplate"
            Caption { objectName: "row" }
        }
    }
    SideDrawer { objectName: "drawer" }
}
