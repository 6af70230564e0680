import QtQuick
import Nimbra.Engine
import Nimbra.Framework
import Nimbra.TableController

// The look of a TableManager: the frame, the bar, chat and the dialogs. A game adds its FamilySeats ("seat0", "seat1",
// ...) and its own controls, at a `z` below 50.
TableScene {
    id: table

    // The timer's centre and the logo's, from the centre of the canvas, with y pointing up.
    property alias timerX: timerPlace.cx
    property alias timerY: timerPlace.cy
    // A table with little free cloth for the countdown may draw it smaller.
    property alias timerScale: timerPlace.scale
    property alias showsTimer: timerPlace.visible
    property alias logoY: logoPlace.cy
    property alias showsLogo: logoPlace.visible
    property alias chatEnabled: chat.chatEnabled
    // More RoomLines, after the room's name; only one fits beside the commission notice.
    property alias roomNotes: notes.data
    // The felts of the design picker: the first is the "casual" server's, the second that of the others.
    property alias designs: picker.designs
    // The play-now button takes the bottom right corner for as long as this holds.
    readonly property bool isViewing: quickSeat.visible
    // Where the seats' chat bubbles stand: above every seat and the game's controls below it.
    property alias remarksZ: remarks.z

    feltName: "background"

    leftTools: [
        Item {
            width: 170
            height: Theme.controlHeight

            // In mid-round there is no way out.
            ExitPill { visible: !toLobby.visible && !standUp.visible; enabled: false; text: standUp.text }
            ExitPill { id: toLobby; objectName: "toLobbyButton"; visible: false; text: qsTr("^to_lobby") }
            ExitPill { id: standUp; objectName: "standUpButton"; visible: false; text: qsTr("^stand_up") }
        },
        // The one round tool, as at the other tables: the tutorial and the designs open from it, as at the domino
        // tables.
        IconButton { objectName: "menuButton"; iconName: "menu"; checked: menu.out }
    ]
    roomLines: [
        RoomLine { objectName: "roomDetailText"; width: table.roomLinesWidth; heading: true },
        // The notes read as one line, a dot between each two; a word's gap alone would run them together.
        Row {
            id: notes

            spacing: Theme.spacingSmall

            RoomLine {
                id: commission

                objectName: "tableCommission"
                width: Math.min(implicitWidth, 200)
                visible: false
                text: qsTr("^table_commission")
            }
            RoomLine {
                id: dot

                objectName: "notesDot"
                width: implicitWidth
                // Between the commission's note and a later one, where both show.
                visible: {
                    if (!commission.visible)
                        return false;
                    for (let index = 0; index < notes.children.length; ++index) {
                        const note = notes.children[index];
                        if (note !== commission && note !== dot && note.visible)
                            return true;
                    }
                    return false;
                }
                text: "·"
            }
        }
    ]
    // The player's own details, then the top-up beside the money: the one opens the profile panel, the other comes
    // and goes in a place that stays.
    details: IconButton { objectName: "profileButton"; highlighted: profile.visible; iconName: "user" }
    topUp: IconButton { objectName: "topUpButton"; visible: false; highlighted: true; iconName: "plus" }
    money: BalancePill { objectName: "wallet"; captionName: "moneyText" }
    sound: [
        IconButton { objectName: "unmuteButton"; iconName: "sound_on" },
        IconButton { objectName: "muteButton"; visible: false; iconName: "sound_off" }
    ]

    Place {
        id: logoPlace

        width: 280
        height: 70

        Picture { objectName: "logo"; anchors.fill: parent; name: "logos/nimbra"; opacity: 0.22 }
    }
    // On the top rail's middle, right under the top bar.
    TimerDigits { id: timerPlace; cy: 252 }

    Item { id: remarks; objectName: "remarks"; anchors.fill: parent; z: 45 }
    ChatControls { id: chat; anchors.fill: table.screenArea; z: 60 }
    TableMenu {
        id: menu

        anchors.fill: parent
        z: 59
        bar: table.topBar

        MenuLine { objectName: "tutorialButton"; iconName: "help"; text: qsTr("^tutorial") }
        MenuLine { objectName: "designButton"; iconName: "palette"; text: qsTr("^table_design") }
    }
    ProfilePanel {
        id: profile

        objectName: "userProfile"
        nameName: "usernameText"
        userIdName: "userIdText"
        showsUserId: true
        moneyMiddle: table.moneyPlace.parent.x + table.moneyPlace.x + table.moneyPlace.width / 2
        barFoot: table.topBar.y + table.topBar.height
    }

    Item {
        id: quickSeat

        objectName: "quickSeatButton"
        anchors.fill: parent
        z: 70

        PlayNow {
            objectName: "playNow"
            // Ending 12 from the edge, as the seats' plates do, so that the list above covers the right seats' plates
            // to their edge, and narrow enough for three columns to keep right of the round's dial in the top
            // middle: no part of a plate shows beside it.
            buttonX: width - buttonWidth - 12
            buttonY: table.screenBottom - buttonHeight - Theme.spacingSmall
            columnWidth: 180
            scene: table
            // Below the top bar, and below the round's dial where the list would reach over it.
            listTop: {
                const bar = table.topBar.y + table.topBar.height;
                const overDial = timerPlace.visible && timerPlace.x < listRight &&
                    timerPlace.x + timerPlace.width > listLeft;
                return overDial ? Math.max(bar, timerPlace.y + timerPlace.height + Theme.spacingSmall) : bar;
            }
        }
    }

    LoadingCover { objectName: "loadingBackground"; text: qsTr("^loading") }
    DesignPicker { id: picker }
    MoneyDialogs {}
    Notices {}
    ReconnectionDialogs {}
}
