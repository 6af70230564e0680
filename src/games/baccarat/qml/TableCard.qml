import QtQuick
import Nimbra.Engine

// The look of a TableCard: a face or the back, turned by the code.
Picture {
    objectName: "tableCard"
    width: 84
    height: 118
    name: "cards/card_back"
}
