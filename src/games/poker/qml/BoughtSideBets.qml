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
        // Set close, so that a refusal's two lines read as one note.
        lineHeight: 0.85
        // In the small size, which a phone still reads, so that a side bet not bought says so on one line, and one
        // bought or refused in two at the most; it never shrinks further or is cut short.
        fontSizeMode: Text.FixedSize
        font.pixelSize: Theme.fontSmall
        elide: Text.ElideNone
    }

    height: lines.height + 4
    radius: Theme.radius
    color: Theme.shade
    border { width: 1; color: Theme.gold }
    visible: jackpotText.text !== "" || bonusText.text !== ""

    Column {
        id: lines

        objectName: "boughtSideBets"
        x: 8
        y: 2
        width: notes.width - 16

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
