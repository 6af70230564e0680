import QtQuick
import Nimbra.Engine

// Which side bets the server accepted for this hand.
Column {
    id: notes

    component Note: Caption {
        width: parent.width
        color: Theme.textMuted
        horizontalAlignment: Text.AlignRight
        wrapMode: Text.Wrap
        maximumLineCount: 2
        font.pixelSize: Theme.fontSmall
    }

    objectName: "boughtSideBets"

    Note { objectName: "boughtJackpotText" }
    Note { objectName: "boughtBonusText" }
}
