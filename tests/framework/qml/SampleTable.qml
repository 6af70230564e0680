import QtQuick
import Nimbra.Engine
import Nimbra.Framework

// A nine-seat table in mid-hand: the layout that real tables start from.
TableScene {
    objectName: "SampleTable"

    leftTools: [
        IconButton { iconName: "menu" },
        IconButton { iconName: "help" }
    ]
    roomLines: [
        RoomLine { heading: true; text: "Monaco 12 · 500 / 1,000" },
        RoomLine { text: "Game ID: 48201937" }
    ]
    money: BalancePill { text: "12,480,500" }
    sound: IconButton { iconName: "sound_on" }

    Place {
        cy: -88; width: 200; height: 50
        Picture { anchors.fill: parent; name: "logos/nimbra"; opacity: 0.22 }
    }

    SampleSeat { cx: 250; cy: 208; portrait: 1; playerName: "Mei Lin"; money: "84,000" }
    SampleSeat {
        cx: 500; cy: 140; portrait: 2; playerName: "Maximilian the Great"; money: "1,250,300,000"
        action: "Raise"; actionKind: Badge.Positive
    }
    Place { cx: 520; cy: -70; width: 92; height: 92; SitButton { text: "Sit" } }
    SampleSeat {
        cx: 320; cy: -186; portrait: 3; playerName: "สมชาย"; money: "0"; action: "All in"
        actionKind: Badge.Danger
    }
    SampleSeat {
        cx: 0; cy: -194; portrait: 0; playerName: "You"; money: "96,500"
        highlighted: true; holdsCards: false; timeLeft: 0.7
    }
    SampleSeat { cx: -320; cy: -186; portrait: 5; playerName: "Nguyễn Thảo"; money: "47,250" }
    SampleSeat {
        cx: -520; cy: -70; portrait: 4; playerName: "王小明"; money: "310,000"
        action: "Fold"; actionKind: Badge.Neutral; holdsCards: false
    }
    SampleSeat {
        cx: -500; cy: 140; portrait: 6; playerName: "Budi"; money: "12,900"; action: "Call"
        actionKind: Badge.Info
    }
    SampleSeat { cx: -250; cy: 208; portrait: 7; playerName: "Inês"; money: "150,000" }

    Row {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -12
        spacing: 8

        Repeater {
            model: ["heart_10", "spade_Q", "diamond_7", "clover_K", "slot"]

            Picture {
                required property string modelData

                width: 90
                height: 126
                name: "cards/" + modelData
            }
        }
    }
    Picture { x: 720; y: 480; width: 90; height: 126; rotation: -3; name: "cards/spade_A" }
    Picture { x: 768; y: 482; width: 90; height: 126; rotation: 6; name: "cards/heart_J" }
    Picture { x: 615; y: 182; width: 50; height: 50; name: "chips/black_stack" }
    Badge { anchors.horizontalCenter: parent.horizontalCenter; y: 234; text: "128,500"; fontSize: Theme.fontBody }
    Badge { x: 920; y: 280; picture: "chips/red"; text: "24,000" }
    Badge { x: 240; y: 280; picture: "chips/blue"; text: "12,000" }
    Badge { x: 880; y: 414; picture: "chips/green"; text: "8,250" }
    Picture { x: 420; y: 450; width: 40; height: 40; name: "chips/dealer" }
    ChatBubble { x: 826; y: 36; text: "Nice hand!" }

    Row {
        anchors { left: parent.left; bottom: parent.bottom; margins: 12; bottomMargin: 14 }
        spacing: Theme.spacingSmall

        IconButton { iconName: "chat" }
        IconButton { iconName: "emoji" }
    }
    Row {
        anchors { right: parent.right; bottom: parent.bottom; margins: 12; bottomMargin: 8 }
        spacing: 12

        ActionButton { kind: ActionButton.Danger; text: "Fold" }
        ActionButton { kind: ActionButton.Positive; width: 280; text: "Call: 24,000" }
        ActionButton { text: "Raise" }
    }
}
