import QtQuick
import Nimbra.Engine

// The field in which a seated player writes to the table. At every card room the bottom band gives it one width, the
// one that leaves poker's band room for the side bets beside it.
TextEntry {
    width: 160
    height: Theme.controlHeight
    iconName: "chat"
    maximumLength: 200
    placeholderText: qsTr("^chat")
}
