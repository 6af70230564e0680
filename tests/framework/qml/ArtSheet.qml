import QtQuick
import Nimbra.Engine

// Every picture that several tables share, on one sheet: what a new table's art must sit well beside.
Item {
    id: sheet

    objectName: "ArtSheet"
    width: 1280
    height: 720

    readonly property var ranks: ["2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"]
    readonly property var colours: ["white", "red", "blue", "green", "black", "purple", "orange", "teal", "pink",
                                    "yellow"]
    // Each of the 28 tiles, the lower number first.
    readonly property var tiles: {
        let names = [];
        for (let low = 0; low <= 6; ++low) {
            for (let high = low; high <= 6; ++high)
                names.push(low + "_" + high);
        }
        return names;
    }

    component Sprite: Picture {
        required property string modelData
        property string group

        name: group + "/" + modelData
    }

    Backdrop {}

    Column {
        x: 16
        y: 14
        spacing: 14

        Row {
            spacing: 18

            Column {
                spacing: 4

                Repeater {
                    model: ["spade", "heart", "clover", "diamond"]

                    Row {
                        required property string modelData
                        readonly property string suit: modelData

                        spacing: 4

                        Repeater {
                            model: sheet.ranks

                            Picture {
                                required property string modelData

                                width: 55
                                height: 77
                                name: "cards/" + parent.suit + "_" + modelData
                            }
                        }
                    }
                }
            }
            Grid {
                columns: 2
                spacing: 4

                Repeater {
                    model: ["card_back", "card_back_blue", "card_back_black", "slot"]

                    Sprite { group: "cards"; width: 55; height: 77 }
                }
            }
            Grid {
                columns: 2
                spacing: 6

                Repeater {
                    model: ["default", "dealer", "0", "1", "2", "3", "4", "5", "6", "7"]

                    Sprite { group: "avatars"; width: 60; height: 60 }
                }
            }
            Column {
                spacing: 6

                Repeater {
                    model: ["nimbra", "global", "casual", "usd", "wordmark"]

                    Sprite { group: "logos"; width: 180; height: 45 }
                }
                Sprite { group: "logos"; modelData: "mark"; width: 64; height: 64 }
            }
        }
        Row {
            spacing: 18

            Grid {
                columns: 14
                spacing: 4

                Repeater {
                    model: sheet.tiles

                    Sprite { group: "tiles"; width: 30; height: 60 }
                }
            }
            Sprite { group: "tiles"; modelData: "back"; width: 30; height: 60 }
            Grid {
                columns: 13
                spacing: 4

                Repeater {
                    model: 25

                    Picture {
                        required property int index

                        width: 50
                        height: 50
                        name: "emoji/" + index + "_0"
                    }
                }
            }
        }
        Row {
            spacing: 18

            Grid {
                columns: 10
                spacing: 6

                Repeater {
                    model: sheet.colours

                    Sprite { group: "chips"; width: 54; height: 54 }
                }
                Repeater {
                    model: sheet.colours

                    Picture {
                        required property string modelData

                        width: 54
                        height: 54
                        name: "chips/" + modelData + "_stack"
                    }
                }
            }
            Grid {
                columns: 2
                spacing: 6

                Repeater {
                    model: ["dealer", "coin", "coin_casual", "coin_usd"]

                    Sprite { group: "chips"; width: 54; height: 54 }
                }
            }
            Row {
                spacing: 4

                Repeater {
                    model: 10

                    Picture {
                        required property int index

                        width: 36
                        height: 54
                        name: "digits/" + index
                    }
                }
            }
        }
        Row {
            spacing: 6

            Repeater {
                model: sheet.colours

                Picture {
                    required property string modelData

                    width: 84
                    height: 54
                    name: "chips/" + modelData + "_side"
                }
            }
        }
    }
}
