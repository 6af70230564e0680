import QtQuick
import Nimbra.Framework

// The round's countdown at the domino and banker tables: its "ring" drains and its "text" shows the seconds.
Countdown {
    ringName: "ring"
    textName: "text"
}
