pragma ComponentBehavior: Bound
import QtQuick
import Nimbra.Engine

// The places that an AnchorTable reads, from the table's centre with y pointing up.
Item {
    id: table

    property list<point> points
    // Which of the points each anchor takes; all of them, in turn, while it is empty.
    property list<int> order
    // Is added to every point.
    property point offset

    anchors.fill: parent

    Repeater {
        model: table.order.length || table.points.length

        Place {
            required property int index
            readonly property point spot: table.points[table.order.length ? table.order[index] ?? 0 : index]

            cx: spot.x + table.offset.x
            cy: spot.y + table.offset.y
        }
    }
}
