import QtQuick
import Nimbra.Engine

// The round's countdown, one look at every table: a dark pill that holds a clock and the seconds left in large gold
// digits, and round its edge a gold line that drains as the time runs. Low enough for the top rail, wide enough for two
// digits, so that it keeps one size whatever it counts. Each family's code finds the drained line, the digits and the
// pill by the names that it gives them here.
Place {
    id: countdown

    property alias ringName: ring.objectName
    property alias textName: seconds.objectName
    property alias pillName: pill.objectName
    // Where no code drains it, the line stands full.
    property alias fill: ring.fill
    property alias text: seconds.text
    // The pill and all in it, which a family may hide while nothing is timed, and the digits, which it may dim.
    property alias pillShown: pill.visible
    property alias digitsOpacity: seconds.opacity
    // What a family adds lies in the pill, and is hidden with it.
    default property alias content: pill.data

    // Where the table leaves it little room: as small as its digits may be drawn, 20 high on the canvas.
    property bool compact: false

    width: 148
    height: 64
    scale: compact ? 0.62 : 1
    z: 40

    Rectangle {
        id: pill

        anchors.fill: parent
        radius: height / 2
        color: Theme.surfaceSunken
        border { width: 4; color: Theme.outline }

        Ring {
            id: ring

            anchors.fill: parent
            thickness: 4
            cornerRadius: height / 2
        }
        Picture {
            id: clock

            anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
            width: 36
            height: 36
            name: "icons/clock"
            tint: Theme.gold
        }
        Caption {
            id: seconds

            anchors {
                left: clock.right
                right: parent.right
                top: parent.top
                bottom: parent.bottom
                leftMargin: 4
                rightMargin: 16
            }
            color: Theme.goldLight
            font { pixelSize: Theme.fontDisplay; bold: true }
        }
    }
}
