import QtQuick
import Nimbra.Engine
import Nimbra.Framework

// A one-line notice on the felt, such as waiting for the next round, centred on (cx, cy) in the one look of every
// table's notices.
Place {
    property alias text: notice.text
    property alias captionName: notice.captionName

    width: notice.implicitWidth
    height: notice.implicitHeight

    Notice { id: notice; anchors.fill: parent }
}
