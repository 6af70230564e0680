import QtQuick
import Nimbra.BigTwo
import Nimbra.Engine

// The hands that win the jackpot.
ModalDialog {
    objectName: "jackpotPrizePopUpAndroid"
    title: qsTr("^bigtwo_jackpot_hands")
    closeName: "closeButton"
    panelWidth: 760

    Repeater {
        model: 3

        Row {
            id: line

            required property int index

            spacing: 6

            JackpotHand { id: hand; entry: line.index + 1 }
            Caption {
                width: 298
                height: 101
                font { pixelSize: Theme.fontLarge; bold: true }
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                text: hand.name
            }
            Repeater {
                model: hand.cards

                Picture {
                    required property string modelData

                    width: 72
                    height: 101
                    name: "cards/" + modelData
                }
            }
        }
    }
}
