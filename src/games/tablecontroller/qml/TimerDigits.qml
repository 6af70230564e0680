import QtQuick
import Nimbra.Engine

// The seconds that are left, as two digits. It fades while nothing is being timed.
Rectangle {
    radius: height / 2
    color: Theme.surfaceSunken
    border { width: 2; color: Theme.goldDark }
    opacity: tens.name === "digits/0" && ones.name === "digits/0" ? 0 : 1

    Row {
        anchors.centerIn: parent

        Picture { width: 40; height: 44; scale: 0.72; name: "icons/clock"; tint: Theme.gold }
        Picture { id: tens; objectName: "timerDigit1"; width: 29; height: 44; name: "digits/0" }
        Picture { id: ones; objectName: "timerDigit0"; width: 29; height: 44; name: "digits/0" }
    }
}
