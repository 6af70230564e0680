pragma ComponentBehavior: Bound
import QtQuick
import Nimbra.Engine

// Two tabs, over the panel of the chosen side bet.
Panel {
    id: sideBets

    component Tab: ActionButton {
        width: (sideBets.width - 24) / 2
        height: 44
        kind: ActionButton.Quiet
        font.pixelSize: Theme.fontSmall
    }
    component Page: Item {
        x: 8
        y: 58
        width: sideBets.width - 2 * x
    }

    objectName: "sideBets"
    radius: Theme.radius

    Row {
        objectName: "sideBetTabs"
        x: 8
        y: 8
        spacing: Theme.spacingSmall

        Tab { objectName: "jackpotTab"; text: qsTr("^jackpot") }
        Tab { objectName: "bonusTab"; text: qsTr("^bonus") }
    }
    Page {
        objectName: "jackpotBet"

        SideBetToggle { width: parent.width; height: 52 }
    }
    Page {
        objectName: "bonusBet"

        SideBetToggle { width: parent.width; height: 52 }
        AmountSlider { objectName: "slider"; y: 54; width: parent.width; height: 56 }
    }
}
