pragma ComponentBehavior: Bound

import QtQuick
import Nimbra.Engine

// Which side bets the server accepted for this hand, on a shade of their own while they say something.
Rectangle {
    id: notes

    property int alignment: Text.AlignRight

    component Note: Caption {
        width: parent.width
        color: Theme.text
        horizontalAlignment: notes.alignment
        wrapMode: Text.Wrap
        maximumLineCount: 2
        // Read at a glance on a phone: a long note takes its second line rather than shrinking.
        font.pixelSize: Theme.fontBody
        minimumPixelSize: Theme.fontBody
    }

    height: lines.height + 8
    radius: Theme.radius
    color: Theme.shade
    visible: jackpotText.text !== "" || bonusText.text !== ""

    Column {
        id: lines

        objectName: "boughtSideBets"
        x: 10
        y: 4
        width: notes.width - 20

        Note { id: jackpotText; objectName: "boughtJackpotText" }
        Note { id: bonusText; objectName: "boughtBonusText" }
    }
}
