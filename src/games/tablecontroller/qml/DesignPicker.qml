import QtQuick
import Nimbra.Engine

// The felts to choose from. The first is the "casual" server's, and the second that of the others.
ModalDialog {
    id: picker

    // Felts of the group "felts".
    property var designs: ["teal", "green", "blue", "red", "purple", "slate"]

    objectName: "changeDesignObject"
    title: qsTr("^table_design")
    closeName: "closeButton"
    panelWidth: 900

    Grid {
        columns: 3
        spacing: 18

        Repeater {
            model: picker.designs

            MouseArea {
                id: design

                required property int index
                required property string modelData

                objectName: "design" + index
                width: 264
                height: 124
                scale: pressed ? 0.95 : 1

                Picture { objectName: "sample"; anchors.fill: parent; name: "felts/" + design.modelData }
            }
        }
    }
}
