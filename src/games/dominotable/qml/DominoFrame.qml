pragma ComponentBehavior: Bound
import QtQuick
import Nimbra.Engine
import Nimbra.Framework
import Nimbra.Room

// The frame of every domino and banker table: the top bar, the account, chat, the ticker, the money dialogs, the
// messages and the loading cover. A game adds its seats, pots and controls at a `z` below 50. Chat and the emoticons
// stand first in the bottom left; a game's own controls there start at `bottomLeftEnd`, and its actions end 12 from
// the right edge.
TableScene {
    id: frame

    property alias poolSize: cardPool.poolSize
    property alias handPoolSize: cardPool.handPoolSize
    // Where the table's mark stands, below the middle of the felt, and how wide it is.
    property real logoY: -140
    property real logoWidth: 240
    // While a notice of the felt stands in the mark's place, the place is the notice's, and the mark gives way.
    property bool logoGivesWay: false
    // The countdown in the middle of the felt, which the open play-now list keeps above, whether it counts now or
    // not, since it may start while the list is open.
    property Item countdown: null
    // How far from the right edge the actions end: beside the play-now button while a viewer has it.
    readonly property real actionsRight: 12 + (playNow.buttonShown ? playNowRoom : 0)
    readonly property real playNowRoom: playNow.buttonWidth + Theme.spacingSmall

    room: "wine"
    cloth: "red"
    feltWidth: 1250
    feltHeight: 600
    feltY: -8
    feltName: "tableFelt"

    leftTools: [
        Item {
            width: 170
            height: Theme.controlHeight

            ExitPill { objectName: "toLobbyButton"; text: qsTr("^to_lobby") }
            ExitPill { objectName: "standUpButton"; text: qsTr("^stand_up") }
        },
        IconButton { objectName: "menuButton"; iconName: "menu"; checked: menu.out }
    ]
    roomLines: [
        RoomLine { objectName: "roomName"; width: frame.roomLinesWidth; heading: true },
        // The round's number follows the commission notice, named as at every other table: the label holds the
        // number alone, and the name stands before it.
        Row {
            spacing: Theme.spacingSmall

            RoomLine {
                id: commission

                objectName: "tableCommission"
                width: Math.min(implicitWidth, 200)
                text: qsTr("^table_commission")
            }
            // Between the two notes, where both show; a word's gap alone would run them together.
            RoomLine {
                objectName: "notesDot"
                width: implicitWidth
                visible: commission.visible && gameId.text !== ""
                text: "·"
            }
            Row {
                id: number

                RoomLine { width: implicitWidth; visible: gameId.text !== ""; text: qsTr("^game_id") }
                RoomLine {
                    id: gameId
                    objectName: "gameId"
                    width: Math.min(implicitWidth, frame.roomLinesWidth - number.x - x)
                }
            }
        }
    ]
    // The prize list opens from the jackpot's pill, in the jackpot's place.
    jackpot: PrizeButton { objectName: "prizeButton"; width: 190; height: Theme.controlHeight }
    // The player's own details, as at the other tables: a tap shows their picture and name beneath the money.
    details: IconButton { objectName: "ownDetails"; highlighted: ownAccount.visible; iconName: "user" }
    topUp: IconButton { objectName: "topUpButton"; highlighted: true; iconName: "plus" }
    money: BalancePill { captionName: "accountMoney" }
    sound: PictureButton { objectName: "muteButton"; width: Theme.controlHeight; height: Theme.controlHeight }

    // Chat and the emoticons, first in the bottom band; each opens its panel above them.
    bottomLeft: [
        IconButton {
            id: chatButton

            objectName: "chatButton"
            anchors.verticalCenter: parent.verticalCenter
            checkable: true
            iconName: "chat"
        },
        IconButton { objectName: "emoticonButton"; anchors.verticalCenter: parent.verticalCenter; iconName: "emoji" }
    ]

    Ticker { objectName: "jackpotWinner"; anchors.horizontalCenter: parent.horizontalCenter; y: 84; z: 45; width: 280 }

    // Chat opens from its button in the room lines' place, the field and its send button.
    chatOpen: chatButton.checked
    Row {
        x: frame.roomLinesX
        y: frame.screenTop + 8
        z: 60
        visible: chatButton.checked
        spacing: Theme.spacingSmall

        ChatEntry { objectName: "chatField"; width: frame.roomLinesWidth - Theme.controlHeight - Theme.spacingSmall }
        IconButton { objectName: "chatSend"; iconName: "send" }
    }

    Picture {
        objectName: "tableLogo"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: frame.logoY
        width: frame.logoWidth
        height: width / 4
        visible: !frame.logoGivesWay
        name: "logos/global"
        opacity: 0.25
    }

    ProfilePanel {
        id: ownAccount

        objectName: "ownAccount"
        pictureName: "ownPicture"
        nameName: "accountName"
        moneyMiddle: frame.moneyPlace.parent.x + frame.moneyPlace.x + frame.moneyPlace.width / 2
        barFoot: frame.topBar.y + frame.topBar.height
    }

    // The sliding menu: out at "OnMenu", back in at "OffMenu". A tap beside it puts it away.
    TableMenu {
        id: menu

        anchors.fill: parent
        z: 59
        bar: frame.topBar

        MenuLine { objectName: "tutorialButton"; iconName: "help"; text: qsTr("^tutorial") }
        MenuLine { objectName: "designButton"; iconName: "palette"; text: qsTr("^table_design") }
    }

    // The table's designs: the felt in three cloths.
    Rectangle {
        objectName: "designPicker"
        x: 12
        // Below the bar's left end, where the menu opened it.
        y: frame.topBar.y + frame.topBar.height + 4
        z: 60
        width: designColumn.width + 24
        height: designColumn.height + 24
        radius: Theme.radius
        color: Theme.shade
        border.color: Theme.outline

        Column {
            id: designColumn

            anchors.centerIn: parent
            spacing: Theme.spacingSmall

            // The felt, which closes the chooser.
            Row {
                spacing: Theme.spacingSmall

                component Design: ActionButton {
                    property string cloth
                    // The table's own shape of felt, in that cloth.
                    property string group
                    width: 110
                    height: 72
                    kind: ActionButton.Quiet
                    Picture {
                        anchors.fill: parent
                        anchors.margins: 8
                        name: parent.group + "/" + parent.cloth
                        stretch: true
                    }
                }
                Design { objectName: "design0"; cloth: "red"; group: frame.feltGroup }
                Design { objectName: "design1"; cloth: "teal"; group: frame.feltGroup }
                Design { objectName: "design2"; cloth: "blue"; group: frame.feltGroup }
            }
            // The seats' turn rings, thin to bold.
            Row {
                spacing: Theme.spacingSmall

                component TimerDesign: ActionButton {
                    property real thickness
                    width: 110
                    height: 72
                    kind: ActionButton.Quiet
                    Ring {
                        anchors.centerIn: parent
                        width: 52
                        height: 52
                        fill: 0.75
                        thickness: parent.thickness
                        color: Theme.positive
                    }
                }
                TimerDesign { objectName: "timerDesign0"; thickness: 4 }
                TimerDesign { objectName: "timerDesign1"; thickness: 7 }
                TimerDesign { objectName: "timerDesign2"; thickness: 11 }
            }
        }
    }

    // The emoticons that a seated player sends; they go out by name. A tap on the table beside the picker puts it
    // away; the bars' buttons stay above, so that chat opens at its first tap and the picker gives way to it.
    MouseArea {
        objectName: "emoticonShield"
        anchors.fill: parent
        z: 44
        visible: emoticonBox.visible
    }
    Rectangle {
        id: emoticonBox

        objectName: "emoticonBox"
        anchors { left: parent.left; bottom: frame.bottomBand.top; leftMargin: 12 }
        z: 60
        width: emoticonGrid.width + 24
        height: emoticonGrid.height + 24
        radius: Theme.radius
        color: Theme.shade
        border.color: Theme.outline

        Grid {
            id: emoticonGrid

            anchors.centerIn: parent
            columns: 4
            spacing: Theme.spacingSmall

            component Emoticon: IconButton {
                property string face
                width: 72
                height: 72
                Picture { anchors.fill: parent; anchors.margins: 6; name: "emoji/" + parent.face + "_0" }
            }
            Emoticon { objectName: "emoticon0"; face: "0" }
            Emoticon { objectName: "emoticon1"; face: "1" }
            Emoticon { objectName: "emoticon2"; face: "2" }
            Emoticon { objectName: "emoticon3"; face: "3" }
            Emoticon { objectName: "emoticon4"; face: "4" }
            Emoticon { objectName: "emoticon5"; face: "5" }
            Emoticon { objectName: "emoticon6"; face: "6" }
            Emoticon { objectName: "emoticon7"; face: "7" }
        }
    }

    Template { objectName: "chipTemplate"; DominoChip { cloth: frame.cloth } }

    // The tiles of the table, made once: `poolSize` to deal to the seats and `handPoolSize` for the player's own.
    Item {
        id: cardPool

        property int poolSize: 28
        property int handPoolSize: 4

        objectName: "cardPool"
        anchors.centerIn: parent

        Template { objectName: "tileTemplate"; TileSlot {} }
        Template { objectName: "handTemplate"; TileSlot {} }
    }

    PlayNow {
        id: playNow

        objectName: "playNow"
        buttonX: frame.width - buttonWidth - 12
        buttonY: frame.screenBottom - buttonHeight - 8
        // Columns of 180, which hold every stake level's figures and leave the list room for its lines, as at the
        // card rooms.
        columnWidth: 180
        // Below the top bar, and below the felt's countdown where the list would reach over it, as at the card rooms
        // below the round's dial.
        listTop: {
            const bar = frame.topBar.y + frame.topBar.height;
            const dial = frame.countdown;
            const overDial = dial !== null && dial.x < listRight && dial.x + dial.width > listLeft;
            return overDial ? Math.max(bar, dial.y + dial.height + Theme.spacingSmall) : bar;
        }
    }

    Item {
        anchors.fill: parent
        z: 99

        AmountDialog {
            objectName: "buyInDialog"
            title: qsTr("^buy_in")
            showsLimits: true
            minimumHeading: qsTr("^column_min_buy_in")
            maximumHeading: qsTr("^column_max_buy_in")
            optionText: qsTr("^fast_room")

            Caption { objectName: "errorText"; visible: false; color: Theme.textLoss; text: qsTr("^not_enough_chips") }
        }
        AmountDialog { objectName: "buyBackDialog"; title: qsTr("^buy_back") }
        AmountDialog { objectName: "topUpDialog"; title: qsTr("^top_up") }

        ModalDialog {
            objectName: "prizePopup"
            title: qsTr("^jackpot")
            buttons: ActionButton { objectName: "prizeClose"; text: qsTr("^close") }

            Column {
                width: parent.width
                spacing: Theme.spacingSmall

                component PrizeLine: Caption {
                    width: parent.width
                    height: 36
                    font.pixelSize: Theme.fontBody
                    color: Theme.goldLight
                }
                PrizeLine { text: qsTr("^domino_six_gods") }
                PrizeLine { text: qsTr("^domino_four_balak") }
                PrizeLine { text: qsTr("^domino_pure_big") }
                PrizeLine { text: qsTr("^domino_pure_small") }
            }
        }
        ModalDialog {
            objectName: "afkDialog"
            title: qsTr("^notice")
            buttons: [
                ActionButton {
                    objectName: "afkLeaveButton"
                    width: 240
                    kind: ActionButton.Quiet
                    text: qsTr("^to_lobby")
                },
                ActionButton { objectName: "afkBackButton"; width: 240; text: qsTr("^continue") }
            ]

            Caption {
                objectName: "afkText"
                width: parent.width
                height: 120
                wrapMode: Text.Wrap
                font.pixelSize: Theme.fontLarge
            }
        }
        ModalDialog {

            objectName: "insufficientNotice"
            title: qsTr("^notice")
            buttons: ActionButton { objectName: "insufficientOk"; text: qsTr("^ok") }

            Caption {
                width: parent.width
                height: 120
                wrapMode: Text.Wrap
                font.pixelSize: Theme.fontLarge
                text: qsTr("^not_enough_chips")
            }
        }
    }

    MessageDialog { objectName: "emptyGeneralDialog" }
    MessageDialog { objectName: "generalDialog" }
    LoadingCover { objectName: "loadingScreen"; z: 95; text: qsTr("^loading") }
    ReconnectionDialogs {}
}
