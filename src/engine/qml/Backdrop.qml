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

        // It is a soft gradient, so a sixteenth of the pixels look the same, and cost far less time and memory.
        width: backdrop.width / 4
        height: backdrop.height / 4
        transform: Scale { xScale: 4; yScale: 4 }
        name: "rooms/" + backdrop.room
        stretch: true
    }
}
