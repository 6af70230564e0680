import QtQuick
import Nimbra.Framework

// The look of a GameStartTimerController: the round's countdown, whose pill is its overlay, shown while it counts.
Countdown {
    ringName: "startRing"
    textName: "startText"
    pillName: "startOverlay"
    fill: 0
    pillShown: false
}
