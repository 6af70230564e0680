import QtQuick
import Nimbra.BigTwo
import Nimbra.Engine
import Nimbra.Framework
import Nimbra.TableController

// The Big Two table. The seats stay where they are, whichever the player holds.
FamilyTable {
    id: table

    // Set by the code. The buttons work at any time, but only shine when the player is to play.
    property bool isMyTurn: false

    cloth: "blue"
    feltWidth: 1240
    feltHeight: 530
    feltY: 26
    logoY: 30
    showsLogo: !dial.visible
    showsTimer: false

    // Each seat's result lies on the side of its plate away from the other seat of its column, so that it reads as its
    // own: a top seat's beside its picture, under the top bar, a lower seat's beside its name and balance, above the
    // sorting buttons. A play lies wholly within its own seat's height, between its result and the other seat: a top
    // seat's below its result, ending with the plate's foot, a lower seat's above it, starting with the picture's
    // top, clear of the sorting buttons; the refusal of a play stands in the band left between the plays above and
    // those below.
    BigTwoSeat { objectName: "seat0"; cx: 552; cy: 160; playY: 141 }
    BigTwoSeat { objectName: "seat1"; cx: 552; cy: -40; playY: -21 }
    BigTwoSeat { objectName: "seat2"; cx: -552; cy: -40; playY: -21 }
    BigTwoSeat { objectName: "seat3"; cx: -552; cy: 160; playY: 141 }

    // A little below the felt's middle, so that the jackpot's purchase, which unfolds below its pill, ends above it.
    Countdown {
        id: dial

        objectName: "countdownTimer"
        ringName: "dialFill"
        textName: "dialText"
        cy: -24
        visible: false
    }

    HandRow { id: hand; bandBottom: table.screenBottom }

    Column {
        anchors { right: parent.right; bottom: table.screenArea.bottom; margins: 12; bottomMargin: 8 }
        spacing: 10
        // With no cards in hand there is nothing to play or pass: before the deal and at the round's end.
        visible: !table.isViewing && hand.holdsCards

        ActionButton {
            objectName: "passButton"
            width: 200
            kind: ActionButton.Quiet
            text: qsTr("^bigtwo_pass")
        }
        ActionButton {
            objectName: "submitButton"
            width: 200
            kind: table.isMyTurn ? ActionButton.Primary : ActionButton.Quiet
            text: qsTr("^bigtwo_play")
        }
    }
    Caption {
        objectName: "minSitInText"
        anchors { right: parent.right; bottom: table.screenArea.bottom; rightMargin: 296; bottomMargin: 12 }
        width: 460
        height: 64
        visible: table.isViewing
        color: Theme.textMuted
        font.pixelSize: Theme.fontSmall
        horizontalAlignment: Text.AlignRight
    }

    holdsJackpot: true

    JackpotPanel { z: 46; place: table.jackpotPlace; canBuy: !table.isViewing }
    JackpotHands {}

    Template {
        objectName: "invalidMoveTemplate"

        // Made at the centre of the canvas; the notice lies a little above the felt's middle, in the band between the
        // plays of the seats above and those below, clear of the seats, the player's hand and the jackpot's answer
        // below the top bar.
        Item {
            z: 47

            // The one look of a table's notice on its felt.
            Notice {
                objectName: "invalidMove"
                x: -width / 2
                y: -82
                maximumWidth: 700
                text: qsTr("^bigtwo_invalid_move")
            }
        }
    }
    Template {
        objectName: "jackpotAnimationTemplate"

        JackpotAnimation { z: 47 }
    }
}
