pragma ComponentBehavior: Bound

import QtQuick
import Nimbra.Engine

// Which side bets the server accepted for this hand: a small panel of its own, titled and framed in gold, so that it
// reads as the table's and not as a seat's status, shown while it says something.
Rectangle {
    id: notes

    property int alignment: Text.AlignRight

    component Note: Caption {
        width: parent.width
        color: Theme.text
        horizontalAlignment: notes.alignment
        wrapMode: Text.Wrap
        maximumLineCount: 2
        // Set close, so that four lines and the title keep under the seat above the panel.
        lineHeight: 0.85
        // Read at a glance on a phone: a long note takes its second line rather than shrinking.
        font.pixelSize: Theme.fontBody
        minimumPixelSize: Theme.fontBody
    }

    height: lines.height + 4
    radius: Theme.radius
    color: Theme.shade
    border { width: 1; color: Theme.gold }
    visible: jackpotText.text !== "" || bonusText.text !== ""

    Column {
        id: lines

        objectName: "boughtSideBets"
        x: 10
        y: 2
        width: notes.width - 20

        Caption {
            objectName: "sideBetsTitle"
            width: parent.width
            color: Theme.goldLight
            fontSizeMode: Text.FixedSize
            horizontalAlignment: notes.alignment
            font { pixelSize: Theme.fontSmall; bold: true }
            text: qsTr("^side_bets")
        }
        Note { id: jackpotText; objectName: "boughtJackpotText" }
        Note { id: bonusText; objectName: "boughtBonusText" }
    }
}
