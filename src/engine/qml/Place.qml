import QtQuick

// An item whose centre lies at (cx, cy) from its parent's centre, with y pointing up: the way C++ sees positions.
Item {
    property real cx
    property real cy

    x: parent ? (parent.width - width) / 2 + cx : 0
    y: parent ? (parent.height - height) / 2 - cy : 0
}
