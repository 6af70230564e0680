import QtQuick
import Nimbra.Engine
import Nimbra.Framework

// The round's countdown at the card rooms. The code writes the seconds as two digits into the countdown's text, and as
// the two digit pictures, which stand here as the slots that it fills. It fades while nothing is being timed.
Countdown {
    textName: "timerText"
    text: "00"
    opacity: text === "00" ? 0 : 1

    Picture { objectName: "timerDigit1"; visible: false; name: "digits/0" }
    Picture { objectName: "timerDigit0"; visible: false; name: "digits/0" }
}
