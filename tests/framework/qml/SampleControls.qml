import QtQuick
import Nimbra.Engine
import Nimbra.Framework

// Every control, and a little of each kind of art.
Item {
    objectName: "SampleControls"
    width: 1280
    height: 720

    Backdrop {}

    Column {
        anchors.centerIn: parent
        spacing: Theme.spacing

        Row {
            spacing: 12

            ActionButton { objectName: "openButton"; width: 196; text: "Play now"; iconName: "play" }
            ActionButton { width: 196; kind: ActionButton.Quiet; text: "Cancel" }
            ActionButton { width: 196; kind: ActionButton.Danger; text: "Fold" }
            ActionButton { width: 196; kind: ActionButton.Positive; text: "Pagar qualquer aposta" }
            ActionButton { width: 196; kind: ActionButton.Info; text: "Pressed"; down: true }
            ActionButton { width: 196; text: "Disabled"; enabled: false }
        }
        Row {
            spacing: 12

            TextEntry { objectName: "nameField"; width: 260; iconName: "user"; placeholderText: "User name" }
            TextEntry { width: 220; iconName: "lock"; text: "sample"; echoMode: TextInput.Password }
            CheckToggle { objectName: "toggle"; width: 210; text: "Remember me" }
            CheckToggle { width: 200; text: "Call any"; framed: true; checked: true }
            AmountSlider { objectName: "slider"; width: 296; value: 0.3 }
        }
        Row {
            spacing: 14

            ChipButton { colour: "red"; text: "5" }
            ChipButton { colour: "blue"; text: "10K"; checked: true }
            ChipButton { colour: "black"; text: "100K" }
            ChipButton { colour: "purple"; text: "1M"; enabled: false }
            IconButton { iconName: "stand" }
            IconButton { iconName: "sit"; highlighted: true }
            Banner { width: 260; text: "Full house" }
            Badge { kind: Badge.Gold; text: "Winner" }
            Badge { kind: Badge.Special; text: "9" }
            Picture { width: 264; height: 66; name: "logos/usd" }
        }
        Row {
            spacing: 12

            Row {
                spacing: -58

                Repeater {
                    model: ["spade_2", "heart_3", "clover_4", "diamond_5", "spade_6", "heart_7", "clover_8",
                            "diamond_9", "spade_10", "heart_J", "clover_Q", "diamond_K", "spade_A"]

                    Picture { required property string modelData; width: 90; height: 126; name: "cards/" + modelData }
                }
            }
            Repeater {
                model: ["cards/card_back", "tiles/1_4", "tiles/5_6", "tiles/back", "digits/7", "emoji/2_3",
                        "chips/teal_stack"]

                Picture {
                    required property string modelData

                    width: height * implicitWidth / implicitHeight
                    height: 126
                    name: modelData
                }
            }
        }
        Row {
            spacing: 12

            Repeater {
                model: ["Poker", "DominoDealer", "CemeAdu", "CapsaPlayer", "BaccaratDealer", "SuperTen", "BigTwo"]

                Picture { required property string modelData; width: 166; height: 222; name: "games/" + modelData }
            }
        }
    }

    ModalDialog {
        id: dialog

        objectName: "dialog"
        title: "Take a seat"
        closeName: "closeButton"
        buttons: [
            ActionButton { kind: ActionButton.Quiet; text: "Cancel" },
            ActionButton { text: "Buy in" }
        ]

        Caption { width: dialog.contentWidth; text: "How much will you bring to the table?"; color: Theme.textMuted }
        Caption { width: dialog.contentWidth; text: "250,000"; font.pixelSize: Theme.fontDisplay; font.bold: true }
        Row {
            spacing: Theme.spacingSmall

            IconButton { iconName: "minus" }
            AmountSlider { width: dialog.contentWidth - 2 * (Theme.controlHeight + Theme.spacingSmall); value: 0.6 }
            IconButton { iconName: "plus" }
        }
        CheckToggle { width: dialog.contentWidth; text: "Buy in again when I run out"; checked: true }
    }

    LoadingCover { objectName: "cover"; visible: false; text: "Joining the table" }
}
