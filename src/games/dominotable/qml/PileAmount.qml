import QtQuick
import Nimbra.Engine
import Nimbra.Framework

// The amount under a pile of chips, a seat's bet or a pot, in the one style of a bet at every table: a dark pill
// whose width follows its text about the pile's middle. Code writes its text and shows it once the pile is built.
Badge {
    anchors.horizontalCenter: parent.horizontalCenter
    height: 30
    maximumWidth: 170
    visible: false
    textColor: Theme.goldLight
}
