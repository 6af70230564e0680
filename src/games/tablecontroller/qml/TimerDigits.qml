import QtQuick
import Nimbra.Engine
import Nimbra.Framework

// The round's countdown at the card rooms. The code writes the seconds as two digit pictures, which stand here as the
// slots that it fills, and which the countdown reads as its digits. It fades while nothing is being timed.
Countdown {
    opacity: tens.name === "digits/0" && ones.name === "digits/0" ? 0 : 1
    text: tens.name.slice(-1) + ones.name.slice(-1)

    Picture { id: tens; objectName: "timerDigit1"; visible: false; name: "digits/0" }
    Picture { id: ones; objectName: "timerDigit0"; visible: false; name: "digits/0" }
}
