import QtQuick
import QtWebView
import Nimbra.Engine

// A page of the portal over the whole screen. On a phone nothing can be drawn over the page, so the bar lies below it.
Item {
    id: root

    property alias url: view.url
    property bool hasToolbar

    FullScreen {
        id: screen

        Rectangle { anchors.fill: parent; color: Theme.room }
        MouseArea { anchors.fill: parent }

        // The browser sizes itself in screen pixels, so the canvas's scale is undone for it.
        WebView {
            id: view
            objectName: "webView"
            width: screen.width * screen.canvasScale
            height: bar.y * screen.canvasScale
            scale: 1 / screen.canvasScale
            transformOrigin: Item.TopLeft
        }

        Rectangle {
            id: bar
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 92
            color: Theme.surface

            Row {
                anchors { left: parent.left; leftMargin: 24; verticalCenter: parent.verticalCenter }
                spacing: 16
                visible: root.hasToolbar

                IconButton { iconName: "back"; enabled: view.canGoBack; onClicked: view.goBack() }
                IconButton { iconName: "forward"; enabled: view.canGoForward; onClicked: view.goForward() }
                IconButton { iconName: "refresh"; onClicked: view.reload() }
            }
            Spinner {
                anchors.centerIn: parent
                width: 56
                height: 56
                visible: view.loading
            }
            ActionButton {
                objectName: "closePageButton"
                anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
                text: qsTr("^close")
            }
        }
    }
}
