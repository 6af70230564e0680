import QtQuick
import Nimbra.Engine
import Nimbra.Framework

// The shoe so far: a bead a round, in columns of three, and the wins of each side.
Place {
    id: panel

    // A little narrower than the bet areas above it, so that the bottom side seats' results with their winner's
    // ribbons beside them keep a clear space from it, beside a hand of thirteen too.
    width: 604
    height: 134

    // Inside the panel's right end, so that it lies over no bet area.
    IconButton {
        objectName: "beadRoadButton"
        anchors { right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }
        z: 1
        width: 44
        height: 44
        iconName: "history"
    }
    Item {
        objectName: "beadRoad"
        anchors.fill: parent

        // Opaque, so that nothing of the felt under it, such as the cloth's gold edge, shows through the beads.
        Panel {
            anchors.fill: parent
            color: "#f2f0e6"
            border.color: Theme.goldDark
        }
        Column {
            x: 10
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4

            component Count: Badge {
                width: 140
                height: 36
                maximumWidth: width
            }
            Count { kind: Badge.Info; captionName: "totalPlayerWinText"; text: "PLAYER 0" }
            Count { kind: Badge.Danger; captionName: "totalBankerWinText"; text: "BANKER 0" }
            Count { kind: Badge.Positive; captionName: "totalTieWinText"; text: "TIE 0" }
        }
        // Three rows of beads, each large enough for its letter to stand at least as high as the smallest text with a
        // margin inside its circle, each column filled from the top row down however few beads the shoe has yet, a
        // clear space from the counters and from the board's edges; once the shoe outgrows the panel, the oldest
        // columns leave at the left, whole, so that the latest beads stay in sight.
        Flickable {
            id: road

            readonly property real pitch: 41
            // How far the oldest whole columns lie beyond the left edge.
            readonly property real shift: Math.max(0,
                beads.width + beads.spacing - Math.floor((width + beads.spacing) / pitch) * pitch)

            x: 162
            y: 2
            width: parent.width - x - 56
            height: 130
            clip: true
            interactive: false
            contentWidth: shift + width
            contentHeight: height
            contentX: shift

            Grid {
                id: beads

                objectName: "beadRoadParent"
                // Where a whole column of three lies, not the middle of the beads there are.
                y: (road.height - rows * road.pitch + spacing) / 2
                rows: 3
                flow: Grid.TopToBottom
                // A bead is 40 across.
                spacing: road.pitch - 40
            }
        }
    }

    // A bead bears its side's initial in the player's language.
    component Bead: Picture {
        property alias letter: letterText.text

        width: 40
        height: 40

        Caption {
            id: letterText

            objectName: "beadLetter"
            anchors.fill: parent
            fontSizeMode: Text.FixedSize
            // Never cut short: the scale below narrows it.
            elide: Text.ElideNone
            color: "white"
            // As large as the circle allows above and below a Chinese character: a Thai initial, as high as a small
            // letter, then stands 20 high, a capital 26.
            font { pixelSize: 36; bold: true }
            // A Chinese or Thai line is taller than the bead: the letter's line is the bead's height, so that its box
            // stays inside the bead, off the next one.
            lineHeightMode: Text.FixedHeight
            lineHeight: height
            // Any initial wider than three quarters of the bead, as Vietnamese's of two letters, is drawn narrower
            // rather than smaller, so that an eighth of the circle stays free at each side.
            transform: Scale {
                origin.x: letterText.width / 2
                xScale: Math.min(1, letterText.width * 3 / 4 / Math.max(1, letterText.paintedWidth))
            }
        }
    }
    Template {
        objectName: "playerBeadTemplate"

        Bead { objectName: "playerBead"; name: "baccarat/bead_player"; letter: qsTr("^bac_bead_player") }
    }
    Template {
        objectName: "bankerBeadTemplate"

        Bead { objectName: "bankerBead"; name: "baccarat/bead_banker"; letter: qsTr("^bac_bead_banker") }
    }
    Template {
        objectName: "tieBeadTemplate"

        Bead { objectName: "tieBead"; name: "baccarat/bead_tie"; letter: qsTr("^bac_bead_tie") }
    }
}
