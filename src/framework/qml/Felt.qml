import QtQuick
import Nimbra.Engine

// The table: cloth with a lit centre inside a padded rail. It is drawn for 1120 x 500 and bears a little stretching.
Picture {
    // A picture of the group "felts": "green", "blue", "red", "purple", "teal" or "slate".
    property string cloth: "green"
    // The group the cloth is drawn from: "felts", or "felts/square" for a table with rounded corners.
    property string group: "felts"

    width: 1120
    height: 500
    name: group + "/" + cloth
    stretch: true
}
