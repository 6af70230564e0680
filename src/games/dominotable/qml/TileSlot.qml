import QtQuick
import Nimbra.Engine

// A tile or a card at its place in a row; code gives it its picture.
Picture {
    width: 34
    height: 68
    name: "tiles/back"
}
