import QtQuick

// A rounded box that is drawn whole at any scale of the canvas. The software scene graph draws a rounded Rectangle in
// pieces, its corners as pictures a whole number of pixels wide: under a scale that puts a corner's inner edge between
// two pixels, as 1024 x 768 does, the column where a corner meets the straight edge is left unpainted, and whatever
// lies under the box shows through it as a hairline from top to bottom. A box without items of its own is therefore
// drawn there once at its own size and laid on the canvas as one picture; a graphics card draws it whole anyway. A
// box that holds text would blur it so, and its text belongs beside it instead, as `Badge` does.
Rectangle {
    layer.enabled: GraphicsInfo.api === GraphicsInfo.Software && radius > 0 && visible && children.length === 0
    layer.smooth: true
}
