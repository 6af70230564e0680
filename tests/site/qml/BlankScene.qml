import QtQuick

// Stands for a scene that a test only needs to arrive at.
Item {
    width: 1280
    height: 720
}
