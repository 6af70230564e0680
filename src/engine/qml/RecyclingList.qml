import QtQuick
import QtQuick.Templates as T
import Nimbra.Engine

// A long list of rows of one height. Give it a child Template { objectName: "rowTemplate"; ... }; C++ does the rest.
Flickable {
    id: root

    property real rowHeight: 65
    property int count

    clip: true
    contentWidth: width
    contentHeight: count * rowHeight
    boundsBehavior: Flickable.StopAtBounds

    Item { objectName: "listRows"; width: root.width }

    T.ScrollIndicator.vertical: T.ScrollIndicator {
        width: 6
        minimumSize: 0.08
        visible: root.contentHeight > root.height
        contentItem: Rectangle { radius: 3; color: Theme.gold; opacity: 0.6 }
    }
}
