import QtQuick
import Nimbra.Engine
import Nimbra.TableController

// A Baccarat seat: it bets on the areas of the felt, so it shows only the player, the result and the reveal of a hand
// of thirteen, which no round uses.
FamilySeat {
    id: seat

    scale: 0.84

    Row {
        objectName: "handRow"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: 4 }
        spacing: -40
    }
    Template {
        objectName: "cardTemplate"

        TableCard { width: 50; height: 70 }
    }
}
