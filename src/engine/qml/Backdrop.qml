import QtQuick
import Nimbra.Engine

// The dark room behind every scene. It covers the whole window, whatever its shape.
FullScreen {
    id: backdrop

    // A picture of the group "rooms": "midnight", "wine" or "forest".
    property string room: "midnight"
    // The objectName of the picture, for code that changes it.
    property alias pictureName: wall.objectName

    Picture {
        id: wall

        anchors.fill: parent
        name: "rooms/" + backdrop.room
        stretch: true
    }
}
