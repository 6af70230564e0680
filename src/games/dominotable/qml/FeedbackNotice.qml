import QtQuick
import Nimbra.Framework

// What the table says of the player's bonus, such as that it is bought, in the one look of every table's notices, as
// wide as its words. Code writes its text and the colour of its words.
Item {
    property alias text: notice.text
    property alias color: notice.textColor

    width: notice.implicitWidth
    height: notice.implicitHeight
    visible: false

    Notice { id: notice; anchors.fill: parent }
}
