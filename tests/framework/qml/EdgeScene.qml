import QtQuick

// Squares in the canvas's corners: the left and bottom edges are on the screen, the right and top ones are not.
Item {
    objectName: "EdgeScene"
    width: 1280
    height: 720

    Item { objectName: "bottomLeft"; x: 0; y: 620; width: 100; height: 100 }
    Item { objectName: "topRight"; x: 1180; y: 0; width: 100; height: 100 }
    Item { objectName: "beyond"; x: 1280; y: 300; width: 100; height: 100 }
}
