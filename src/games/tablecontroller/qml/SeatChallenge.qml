import QtQuick
import QtQuick.Templates as T
import Nimbra.Engine

// A seat's challenge button (SeatChallenges): the crossed swords and the word for a challenge, so that the player reads
// what a tap offers. Blue, as every challenge tapped on the felt, so that it never reads as the gold main action. By
// default it lies beside the name, towards the middle of the table, clear of the plate and of the slot above it; a game
// may put it elsewhere. Put it in a FamilySeat.
T.Button {
    id: control

    readonly property FamilySeat seat: parent as FamilySeat

    objectName: "challengeButton"
    x: !seat ? 0 : seat.inward > 0 ? seat.width + 4 : -width - 4
    y: seat ? seat.height - height - 5 : 0
    z: 30
    implicitWidth: leftPadding + glyph.width + spacing + word.implicitWidth + rightPadding
    implicitHeight: 44
    horizontalPadding: 10
    spacing: 4
    visible: false
    focusPolicy: Qt.NoFocus

    // A raised key rather than a pill, its face lit from above over a shade at its foot, so that it reads as something
    // to tap and not as one of the felt's blue titles; pressed, it sinks onto the shade.
    background: Item {
        Rectangle {
            anchors { fill: parent; topMargin: 4 }
            radius: 10
            color: Qt.darker(Theme.info, 2.4)
        }
        Rectangle {
            anchors { fill: parent; topMargin: control.down ? 3 : 0; bottomMargin: control.down ? 0 : 3 }
            radius: 10
            border { width: 2; color: Qt.lighter(Theme.info, 1.35) }
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.lighter(Theme.info, control.down ? 1 : 1.2) }
                GradientStop { position: 1; color: Qt.darker(Theme.info, control.down ? 1.3 : 1.1) }
            }
        }
    }
    Item {
        anchors {
            fill: parent
            leftMargin: control.leftPadding
            rightMargin: control.rightPadding
            topMargin: control.down ? 3 : 0
            bottomMargin: control.down ? 0 : 3
        }
        scale: control.down ? 0.94 : 1

        Picture {
            id: glyph

            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            name: "icons/swords"
            tint: Theme.text
        }
        Caption {
            id: word

            objectName: "challengeText"
            x: glyph.width + control.spacing
            width: parent.width - x
            height: parent.height
            color: Theme.text
            font { pixelSize: Theme.fontSmall; bold: true }
            text: qsTr("^challenge")
        }
    }
}
