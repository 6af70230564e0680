import QtQuick
import Nimbra.Engine

// The field in which a seated player writes to the table.
TextEntry {
    height: Theme.controlHeight
    iconName: "chat"
    maximumLength: 200
    placeholderText: qsTr("^chat")
}
