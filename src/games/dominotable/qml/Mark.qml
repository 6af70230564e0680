import QtQuick
import Nimbra.Framework

// The mark that a seat's last action leaves, in the one style of status. It stands at its place's point: starting
// there (`side` 1), ending there (-1) or centred on it (0), and below it or, `growsUp`, above it.
Badge {
    property int side: 0
    property bool growsUp: false

    x: side > 0 ? 0 : side < 0 ? -width : -width / 2
    y: growsUp ? -height : 0
    height: 36
    visible: false
}
