#include "engine/platform/Localization.h"
#include "engine/scene/Stage.h"
#include "lobby/Games.h"
#include "player/AutoPlayer.h"
#include "player/FrontStops.h"
#include "player/LayoutReport.h"
#include "support/ItemSearch.h"
#include "support/LayoutCheck.h"
#include "support/SeatPlaces.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <set>

namespace Nimbra::Testing {
namespace {

using Rule = LayoutFinding::Rule;

/// Tables whose layout is still being mended: their findings are written down and printed, but do not fail. Take a
/// table off the list once it has none.
const std::set<QString> BeingMended = {};

constexpr Language Languages[] = {Language::PT, Language::CN, Language::TH};

/// The tables whose losers pay the banker before the winners are paid: their layout is also read in between, while
/// the losers' and the banker's amounts show.
const std::set<GameType> PaysLosersFirst = {GameType::DominoDealer, GameType::Ceme, GameType::ThreeCardPokerDealer};

struct Layout : testing::TestWithParam<GameType> {};

/// Each table in the middle of a round and at its result, the banker tables also while the losers pay, in each
/// language and at each shape of screen.
TEST_P(Layout, LeavesWhatThePlayerNeedsUncovered) {
    const QString table = MainClient::FindGame(GetParam())->Name;
    LayoutReport report(table);
    for (const Language language : Languages) {
        AppDriver app;
        Localization::Instance().SetLanguage(language);
        AutoPlayer player(app);
        app.Sit(GetParam());
        player.PlayToMidRound();
        report.Inspect(app, language, "mid-round");
        if (PaysLosersFirst.contains(GetParam())) {
            player.PlayToALoss();
            report.Inspect(app, language, "payout");
        }
        player.PlayToResult();
        report.Inspect(app, language, "result");
    }
    report.Save();
    if (BeingMended.contains(table))
        std::cout << report.Summary().toStdString();
    else
        EXPECT_TRUE(report.Lines.empty()) << report.Summary().toStdString();
}

INSTANTIATE_TEST_SUITE_P(, Layout, testing::ValuesIn(EveryGame()), NameOfGame);

/// A table's chat field, opened in the middle of a round, empty and with a message typed without a tap on the field:
/// it takes the keys at once, and lies over nothing that the player needs, as every table is read. One table of each
/// way of opening it: the card rooms', the domino tables' and banker tables', and the table controller's.
struct ChatLayout : testing::TestWithParam<GameType> {};

TEST_P(ChatLayout, TakesTheKeysAndLeavesWhatThePlayerNeedsUncovered) {
    const QString table = MainClient::FindGame(GetParam())->Name;
    LayoutReport report(table + "-chat");
    AppDriver app;
    Localization::Instance().SetLanguage(Language::PT);
    AutoPlayer player(app);
    app.Sit(GetParam());
    player.PlayToMidRound();
    app.Tap("chatButton");
    report.Inspect(app, Language::PT, "chat-open");
    const QString field = app.IsShown("inputText") ? "inputText" : "chatField";
    ASSERT_TRUE(app.IsShown(field));
    app.PressKey(Qt::Key_O);
    app.PressKey(Qt::Key_I);
    EXPECT_EQ(app.Text(field), "oi");
    report.Inspect(app, Language::PT, "chat-typed");
    report.Save();
    EXPECT_TRUE(report.Lines.empty()) << report.Summary().toStdString();
}

INSTANTIATE_TEST_SUITE_P(, ChatLayout,
                         testing::Values(GameType::Poker, GameType::BandarSakong, GameType::SuperTen,
                                         GameType::DominoPlayer, GameType::Ceme, GameType::ThreeCardPokerPlayer,
                                         GameType::BigTwo),
                         NameOfGame);

/// SuperTen with the player at a side seat, upper or lower on either side, whose own cards lie elsewhere than where
/// the player sits in the rows: at a turn in the middle of a round and at its result, as every table is read.
TEST(LayoutFromASideSeat, LeavesWhatThePlayerNeedsUncoveredAtSuperTen) {
    LayoutReport report("SuperTen-side");
    for (const Language language : Languages) {
        AppDriver app;
        Localization::Instance().SetLanguage(language);
        AutoPlayer player(app);
        app.SitAtOneOf(GameType::SuperTen, {6, 5, 1, 2});
        player.PlayToMidRound();
        // At a turn, as the gallery shows it: a moment earlier a raise's chips were landing on the seat's bet.
        EXPECT_TRUE(player.PlayToATurn());
        report.Inspect(app, language, "mid-round");
        player.PlayToResult();
        report.Inspect(app, language, "result");
    }
    report.Save();
    EXPECT_TRUE(report.Lines.empty()) << report.Summary().toStdString();
}

struct LayoutWhileBetting : testing::TestWithParam<bool> {};

/// Capsa's dealer room while the bets are made, with the player at the seat that the site gives (the lower right) and
/// at the one left free for a viewer to take (the upper left): the seat's challenges on the felt beside it and the
/// bet's box in the felt's middle, as every table is read. Its middle of a round falls in the arranging, after the
/// bets. The scene's own tests prove the other seats.
TEST_P(LayoutWhileBetting, LeavesWhatThePlayerNeedsUncoveredInCapsasDealerRoom) {
    const bool byTap = GetParam();
    LayoutReport report(byTap ? "CapsaDealer-betting-upper" : "CapsaDealer-betting");
    for (const Language language : Languages) {
        AppDriver app;
        Localization::Instance().SetLanguage(language);
        AutoPlayer player(app);
        if (byTap)
            app.SitAtOneOf(GameType::CapsaDealer, {3});
        else
            app.Sit(GameType::CapsaDealer);
        const auto offers = [&app] {
            return app.IsShown("bettingPanel") && std::ranges::any_of(std::array{1, 2, 3}, [&app](int seat) {
                       return app.IsShown(QStringLiteral("seat%1/challengeButton0").arg(seat));
                   });
        };
        player.PlayUntil(offers, 0.5s, "No bets are made with a challenge offered.");
        report.Inspect(app, language, "betting");
    }
    report.Save();
    EXPECT_TRUE(report.Lines.empty()) << report.Summary().toStdString();
}

INSTANTIATE_TEST_SUITE_P(, LayoutWhileBetting, testing::Bool(),
                         [](const auto& byTap) { return byTap.param ? "AtTheUpperLeft" : "WhereTheSiteSeats"; });

/// What the front lays over itself on purpose.
constexpr Excepted FrontExceptions[] = {
    {Rule::Covered, "gameViewRoot", "gameViewRoot",
     "the carousel's cards overlap by design: each lies under its neighbour nearer the middle, and a side card under "
     "its own shade"},
    {Rule::Covered, "", "menuDrawer", "the menu lies over the lobby, which it shades, while it is open"},
    {Rule::Covered, "", "languageButtons", "the list of languages lies over the page while it is open"},
    {Rule::English, "languageButtons", "", "each language is named in its own tongue"},
};

struct FrontLayout : testing::TestWithParam<FrontStop> {};

/// Each screen of the front, with what it has open, in each language and at each shape of screen, as every table is
/// read.
TEST_P(FrontLayout, LeavesWhatThePlayerNeedsUncovered) {
    LayoutReport report(QStringLiteral("front-") + GetParam().Name);
    for (const Language language : Languages) {
        AppDriver app;
        Localization::Instance().SetLanguage(language);
        GetParam().Reach(app);
        EXPECT_TRUE(app.IsShown(GetParam().Shows)) << GetParam().Shows;
        report.Inspect(app, language, "shown", SitesOwnOnTheFront(app), FrontExceptions);
    }
    Localization::Instance().SetLanguage(Language::EN);
    report.Save();
    EXPECT_TRUE(report.Lines.empty()) << report.Summary().toStdString();
}

INSTANTIATE_TEST_SUITE_P(, FrontLayout, testing::ValuesIn(FrontStops()), [](const auto& stop) {
    std::string name = stop.param.Name;
    std::erase(name, '-');
    return name;
});

struct BankerRows : testing::TestWithParam<GameType> {};

/// Every place's plate, taken or not, lies whole on the cloth, clear of the rail, at each shape of screen; and so, in
/// the middle of a round and at its result, do every seat's cards or tiles, their total and name, its result, its
/// won or lost amount and its winner's ribbon, and the player's own hand at the bottom. The cards and tiles, the
/// own hand's 8 and every seat's 6, every hand's name, 6, and every result, amount and ribbon, 12 (8 at Three Card
/// Poker), keep clear of the cloth's gold edge, 3 to 6 at a phone's size, rather than reading as touching it.
TEST_P(BankerRows, StandEverySeatsThingsOnTheCloth) {
    static const QStringList things{"cardHolder", "betResult", "winAmount", "winnerSign",
                                    "handRank",   "point01",   "point02"};
    AppDriver app;
    AutoPlayer player(app);
    app.Sit(GetParam());
    const auto check = [&app](const char* moment) {
        for (const QSize screen : LayoutScreens) {
            app.Resize(screen);
            const QImage cloth = ClothOf(*app.Find("tableFelt").Item());
            // 8 of the canvas's own units, whatever the screen.
            const double clear = 8 * std::min(screen.width() / 1280.0, screen.height() / 720.0);
            // And 6 for every seat's cards or tiles and its hand's name, which the four rows leave less room.
            const double edge = 6 * clear / 8;
            // And 12 for every result, amount and ribbon, whose pills and band would read as lying on the edge; 8 at
            // Three Card Poker, whose top row's status stands level with its cards' top, over the hand's name that
            // runs under its column.
            const bool cards =
                GetParam() == GameType::ThreeCardPokerDealer || GetParam() == GameType::ThreeCardPokerPlayer;
            const double apart = (cards ? 8 : 12) * clear / 8;
            QStringList off;
            const auto look = [&](const QString& what, const QRectF& box) {
                if (!OnTheCloth(cloth, box))
                    off.append(QStringLiteral("%1 at (%2, %3)").arg(what).arg(box.x()).arg(box.y()));
            };
            for (int index = 0; index < 8; ++index) {
                const QString seat = QStringLiteral("seat%1").arg(index);
                QQuickItem& holder = *app.Find(seat).Item();
                look(seat + "'s plate", PlateOf(holder));
                for (QQuickItem* item : Descendants(holder)) {
                    if (!things.contains(item->objectName()) || !CanBeSeen(*item))
                        continue;
                    if (item->objectName() == "cardHolder") {
                        for (QQuickItem* card : item->childItems()) {
                            if (CanBeSeen(*card))
                                look(seat + "'s card", CanvasRect(*card).adjusted(-edge, -edge, edge, edge));
                        }
                    } else if (item->objectName() == "handRank") {
                        look(seat + "'s hand's name", CanvasRect(*item).adjusted(-edge, -edge, edge, edge));
                    } else if (item->objectName().startsWith("point")) {
                        look(seat + '/' + item->objectName(), CanvasRect(*item));
                    } else {
                        look(seat + '/' + item->objectName(), CanvasRect(*item).adjusted(-apart, -apart, apart, apart));
                    }
                }
            }
            for (QQuickItem* card : app.Find("playerCardHolder").Item()->childItems()) {
                if (CanBeSeen(*card))
                    look("the own card", CanvasRect(*card).adjusted(-clear, -clear, clear, clear));
            }
            EXPECT_TRUE(off.isEmpty()) << moment << ", " << NameOf(screen).toStdString() << ": "
                                       << off.join(", ").toStdString();
        }
    };
    check("seated");
    player.PlayToMidRound();
    check("mid-round");
    player.PlayToResult();
    check("result");
}

/// The middle of a round is a moment at rest, as the layout checks and the gallery read it: every seat's cards or
/// tiles have come in from the dealer and lie in their row's slots, within its holder, not on their way there.
TEST_P(BankerRows, LayEverySeatsHandInItsSlotsInTheMiddleOfARound) {
    AppDriver app;
    AutoPlayer player(app);
    app.Sit(GetParam());
    player.PlayToMidRound();
    app.Resize({1280, 720});
    QStringList away;
    int dealt = 0;
    for (int index = 0; index < 8; ++index) {
        const QString seat = QStringLiteral("seat%1").arg(index);
        QQuickItem& holder = *app.Find(seat + "/cardHolder").Item();
        if (!CanBeSeen(holder))
            continue;
        const QRectF slots = CanvasRect(holder).adjusted(-1, -1, 1, 1);
        for (QQuickItem* card : holder.childItems()) {
            if (!CanBeSeen(*card))
                continue;
            ++dealt;
            if (const QRectF box = CanvasRect(*card); !slots.contains(box))
                away.append(QStringLiteral("%1's card at (%2, %3), its slots at (%4, %5)")
                                .arg(seat)
                                .arg(box.x())
                                .arg(box.y())
                                .arg(slots.x() + 1)
                                .arg(slots.y() + 1));
        }
    }
    EXPECT_GT(dealt, 0);
    EXPECT_TRUE(away.isEmpty()) << away.join(", ").toStdString();
}

/// Every seat's picture is as large as the rows let it be, on the 1280 canvas: 48 across inside its ring of 62, the
/// family's own being too tall for four rows.
TEST_P(BankerRows, GiveEverySeatsPictureTheRowsRoom) {
    AppDriver app;
    app.Sit(GetParam());
    app.Resize({1280, 720});
    int shown = 0;
    for (int index = 0; index < 8; ++index) {
        const QString seat = QStringLiteral("seat%1").arg(index);
        if (!app.IsShown(seat + "/profile"))
            continue;
        ++shown;
        const QRectF picture = CanvasRect(*app.Find(seat + "/profile/avatar").Item());
        EXPECT_GE(std::min(picture.width(), picture.height()), 48) << seat.toStdString();
    }
    EXPECT_GT(shown, 1);
}

/// The felt's whole shape, its rail top and bottom, lies between the top bar and the bottom band at each shape of
/// screen, clear of what they hold, so that neither hides any of it.
TEST_P(BankerRows, DrawTheWholeFeltBetweenTheBars) {
    AppDriver app;
    app.Sit(GetParam());
    for (const QSize screen : LayoutScreens) {
        app.Resize(screen);
        QQuickItem& felt = *app.Find("tableFelt").Item();
        const QRectF rail = OpaqueOf(felt).toRectF().translated(CanvasRect(felt).topLeft());
        EXPECT_GE(rail.top(), CanvasRect(*app.Find("topBar").Item()).bottom()) << NameOf(screen).toStdString();
        EXPECT_LE(rail.bottom(), CanvasRect(*app.Find("bottomBand").Item()).top()) << NameOf(screen).toStdString();
    }
}

/// The result moment, as the layout checks and the gallery read it, comes once the last payout is shown: the losers
/// pay the banker first and the winners are paid 1.2 s later, so that no seat still holds its bet, with no result
/// of its own, while the others show theirs.
TEST_P(BankerRows, ShowEverySeatsResultAtTheResultMoment) {
    AppDriver app;
    AutoPlayer player(app);
    app.Sit(GetParam());
    player.PlayToMidRound();
    player.PlayToResult();
    QStringList unsettled;
    QStringList results;
    for (int index = 0; index < 8; ++index) {
        const QString seat = QStringLiteral("seat%1").arg(index);
        if (app.IsShown(seat + "/chips/amountText"))
            unsettled.append(seat + " " + app.Text(seat + "/chips/amountText"));
        if (app.IsShown(seat + "/winAmount"))
            results.append(app.Text(seat + "/winAmount"));
        else if (app.IsShown(seat + "/betResult"))
            results.append(app.Text(seat + "/betResult/text"));
    }
    EXPECT_TRUE(unsettled.isEmpty()) << "still bet: " << unsettled.join(", ").toStdString();
    EXPECT_FALSE(results.isEmpty());
}

struct BankerCards : testing::TestWithParam<GameType> {};

/// In the middle of a round and at its result, every other seat's card draws a face at least as large as the look's
/// smallest for others' open cards, and the player's own at least its smallest for the own hand, on the 1280 canvas.
TEST_P(BankerCards, DrawEveryCardAtLeastAsLargeAsTheLooksSmallest) {
    AppDriver app;
    AutoPlayer player(app);
    app.Sit(GetParam());
    app.Resize({1280, 720});
    const auto check = [&app](const char* moment) {
        QStringList small;
        const auto look = [&](const QString& what, const QQuickItem& card, const QSizeF least) {
            const QSizeF face = FaceOf(card);
            if (face.width() < least.width() || face.height() < least.height())
                small.append(QStringLiteral("%1 %2x%3").arg(what).arg(face.width()).arg(face.height()));
        };
        for (int index = 0; index < 8; ++index) {
            const QString seat = QStringLiteral("seat%1").arg(index);
            for (QQuickItem* card : app.Find(seat + "/cardHolder").Item()->childItems()) {
                if (CanBeSeen(*card))
                    look(seat + "'s card", *card, {60, 84});
            }
        }
        for (QQuickItem* card : app.Find("playerCardHolder").Item()->childItems()) {
            if (CanBeSeen(*card))
                look("the own card", *card, {90, 126});
        }
        small.removeDuplicates();
        EXPECT_TRUE(small.isEmpty()) << moment << ": " << small.join(", ").toStdString();
    };
    player.PlayToMidRound();
    check("mid-round");
    player.PlayToResult();
    check("result");
}

INSTANTIATE_TEST_SUITE_P(, BankerCards, testing::Values(GameType::ThreeCardPokerPlayer, GameType::ThreeCardPokerDealer),
                         NameOfGame);

INSTANTIATE_TEST_SUITE_P(, BankerRows,
                         testing::Values(GameType::DominoDealer, GameType::Ceme, GameType::CemeAdu,
                                         GameType::ThreeCardPokerPlayer, GameType::ThreeCardPokerDealer),
                         NameOfGame);

struct SeatMarks : testing::TestWithParam<GameType> {};

/// Whether the rim of `plate` is drawn gold on `shot`, at the middles of its left, right and bottom edges, where
/// neither the picture nor the seat's own things lie.
bool FramedInGold(const QImage& shot, const QRectF& plate) {
    const QColor gold("#ebc46c");
    int golden = 0;
    for (const QPointF point :
         {QPointF(plate.left() + 1, plate.center().y()), QPointF(plate.right() - 1, plate.center().y()),
          QPointF(plate.center().x(), plate.bottom() - 1)}) {
        const QColor drawn = shot.pixelColor(point.toPoint());
        const int away = std::abs(drawn.red() - gold.red()) + std::abs(drawn.green() - gold.green()) +
                         std::abs(drawn.blue() - gold.blue());
        golden += away < 60 ? 1 : 0;
    }
    return golden >= 2;
}

/// At the domino tables, as at every other, the gold frame round a plate marks the player's own seat, the one that
/// bears the top bar's name, and no other: not a winner's, who wears the ribbon, nor the banker's. After the deal and
/// at the result. At the banker tables the own hand lies in the middle of the felt, away from the own plate: once it
/// lies open at the result it wears the same gold frame, so that it reads as the player's, there or, at Three Card
/// Poker, at the own seat.
TEST_P(SeatMarks, FrameTheOwnSeatsPlateAloneInGold) {
    AppDriver app;
    AutoPlayer player(app);
    app.Sit(GetParam());
    const int seats = GetParam() == GameType::DominoPlayer ? 6 : 8;
    const bool handInTheMiddle = GetParam() != GameType::DominoPlayer;
    const auto check = [&app, seats, handInTheMiddle](const char* moment) {
        const QImage shot = app.Grab({1280, 720}, "seat marks");
        const QQuickItem& canvas = *app.GetStage().GetWindow().Canvas().Item();
        const QString own = app.Text("accountName");
        if (handInTheMiddle && !app.IsShown("cardBlockLeft") && !app.IsShown("cardBlockRight")) {
            // Where the table lays the revealed own hand at the own seat (Three Card Poker), it is framed there.
            QRectF hand;
            if (app.IsShown("playerCardHolder")) {
                for (QQuickItem* card : app.Find("playerCardHolder").Item()->childItems())
                    hand |= CanvasRect(*card);
            } else {
                for (int index = 0; index < seats; ++index) {
                    const QString seat = QStringLiteral("seat%1").arg(index);
                    if (!app.IsShown(seat + "/profile") || app.Text(seat + "/profile/nameText") != own)
                        continue;
                    for (const char* slot : {"/shown0", "/shown1", "/shown2", "/shown3"}) {
                        if (app.IsShown(seat + slot))
                            hand |= CanvasRect(*app.Find(seat + slot).Item());
                    }
                }
            }
            EXPECT_FALSE(hand.isEmpty()) << moment;
            EXPECT_TRUE(FramedInGold(shot, canvas.mapRectToScene(hand.adjusted(-4, -4, 4, 4))))
                << moment << ": the open own hand";
        }
        QStringList wrong;
        bool ownShown = false;
        for (int index = 0; index < seats; ++index) {
            const QString seat = QStringLiteral("seat%1").arg(index);
            if (!app.IsShown(seat + "/profile"))
                continue;
            const bool isOwn = app.Text(seat + "/profile/nameText") == own;
            ownShown = ownShown || isOwn;
            if (FramedInGold(shot, canvas.mapRectToScene(PlateOf(*app.Find(seat).Item()))) != isOwn)
                wrong.append(QStringLiteral("%1 %2").arg(seat, isOwn ? "unframed" : "framed"));
        }
        EXPECT_TRUE(ownShown) << moment;
        EXPECT_TRUE(wrong.isEmpty()) << moment << ": " << wrong.join(", ").toStdString();
    };
    player.PlayToMidRound();
    check("mid-round");
    player.PlayToResult();
    check("result");
}

INSTANTIATE_TEST_SUITE_P(, SeatMarks,
                         testing::Values(GameType::DominoPlayer, GameType::DominoDealer, GameType::Ceme,
                                         GameType::CemeAdu, GameType::ThreeCardPokerPlayer,
                                         GameType::ThreeCardPokerDealer),
                         NameOfGame);

/// A small scene of plain items, on the canvas of an app that has no scene loaded.
class Fixture {
public:
    explicit Fixture(const QByteArray& items) {
        _engine.addImportPath("qrc:/qml");
        QQmlComponent component(&_engine);
        component.setData("import QtQuick\nimport Nimbra.Engine\nimport Nimbra.Framework\n"
                          "Item {\nwidth: 1280\nheight: 720\n" +
                              items + "\n}",
                          QUrl("qrc:/fixture.qml"));
        _root.reset(qobject_cast<QQuickItem*>(component.create()));
        if (!_root)
            throw std::runtime_error(component.errorString().toStdString());
        _root->setParentItem(_app.GetStage().GetWindow().Canvas().Item());
        _app.Resize({1280, 720});
    }

    std::vector<LayoutFinding> Inspect(bool checksEnglish) { return InspectLayout(_app, checksEnglish); }
    std::string Faults() { return LayoutFaults(_app, false); }
    /// Runs `layOut` at each frame, before the clock steps, as a scene's own frame does.
    void EachFrame(Scope& scope, std::function<void(QQuickItem& root)> layOut) {
        _app.BeforeStep.Subscribe(scope, [this, layOut = std::move(layOut)] { layOut(*_root); });
    }

private:
    Driver _app{[](SceneCatalogue&) {}};
    QQmlEngine _engine;
    std::unique_ptr<QQuickItem> _root;
};

struct Case {
    const char* What;
    const char* Items;
    std::optional<Rule> Finds;
    bool ChecksEnglish = false;
};

const Case Cases[] = {
    {"a clean seat",
     R"(Caption { objectName: "nameText"; x: 100; y: 100; width: 148; height: 28; text: "Ayu"; font.pixelSize: 20 }
        Caption { objectName: "moneyText"; x: 100; y: 130; width: 148; height: 30; text: "25,000,000" }
        Rectangle { x: 300; y: 100; width: 80; height: 60; color: "red" }
        Rectangle { x: 90; y: 90; width: 170; height: 80; color: "navy"; z: -1 }
        Rectangle { x: 100; y: 158; width: 148; height: 20; color: "green" }
        Item { x: 100; y: 100; width: 300; height: 300 }
        Rectangle { x: 100; y: 100; width: 148; height: 28; color: "transparent"; border.width: 2 }
        Caption { x: 600; y: 100; width: 200; height: 40; text: "下注 IDR" }
        Row { x: 300; y: 300; spacing: -60
              Picture { width: 100; height: 140; name: "cards/spade_A" }
              Picture { width: 100; height: 140; name: "cards/heart_K" } })",
     {},
     true},
    {"a bet over a name",
     R"(Caption { objectName: "nameText"; x: 100; y: 100; width: 148; height: 28; text: "Ayu" }
        Rectangle { x: 150; y: 104; width: 40; height: 20; color: "red" })",
     Rule::Covered},
    {"a text over an amount",
     R"(Caption { x: 100; y: 100; width: 148; height: 30; text: "+5000" }
        Caption { x: 130; y: 100; width: 148; height: 30; text: "Reserved" })",
     Rule::Covered},
    {"a button over a hand's name",
     R"(Caption { x: 100; y: 100; width: 148; height: 30; text: "Três Figuras" }
        Rectangle { x: 100; y: 110; width: 148; height: 60; color: "navy" })",
     Rule::Covered},
    {"the countdown over the felt's faint print of the game's name",
     R"(Item { opacity: 0.3
             Caption { objectName: "gameTitle"; x: 100; y: 100; width: 320; height: 36; text: "Pôquer Texas" } }
        Rectangle { x: 200; y: 60; width: 128; height: 128; radius: 64; color: "black" })",
     {}},
    {"a countdown over a name that is half faded in",
     R"(Caption { objectName: "nameText"; x: 100; y: 100; width: 148; height: 28; text: "Ayu"; opacity: 0.5 }
        Rectangle { x: 100; y: 100; width: 128; height: 28; color: "black" })",
     Rule::Covered},
    {"two copies of one banner laid at one place",
     R"(Item { x: 100; y: 100; width: 148; height: 36
             Rectangle { anchors.fill: parent; color: "gold" }
             Caption { anchors.fill: parent; text: "Varrida!" } }
        Item { x: 100; y: 100; width: 148; height: 36
             Rectangle { anchors.fill: parent; color: "gold" }
             Caption { anchors.fill: parent; text: "Varrida!" } })",
     {}},
    {"a banner laid over another's text",
     R"(Item { x: 100; y: 100; width: 148; height: 36
             Rectangle { anchors.fill: parent; color: "gold" }
             Caption { anchors.fill: parent; text: "Varrida!" } }
        Item { x: 100; y: 100; width: 148; height: 36
             Rectangle { anchors.fill: parent; color: "gold" }
             Caption { anchors.fill: parent; text: "Vencedor" } })",
     Rule::Covered},
    {"a seat's bet under its own card, in a scene with a hidden shield",
     R"(Item { width: 1280; height: 720
             MouseArea { objectName: "menuShield"; anchors.fill: parent; visible: false }
             Item { objectName: "seat2"
                 Caption { objectName: "amountText"; x: 100; y: 100; width: 60; height: 30; text: "3,000" }
                 Picture { x: 48; y: 80; width: 66; height: 84; name: "cards/card_back" } } })",
     Rule::Covered},
    {"a picture over an enabled button",
     R"(MouseArea { objectName: "sitButton"; x: 100; y: 100; width: 92; height: 92 }
        Picture { x: 100; y: 100; width: 80; height: 80; name: "avatars/default" })",
     Rule::Covered},
    // A corner of 4% of a button, which a text may bear, already covers it; its anti-aliased edge does not.
    {"a bubble's corner over an enabled button",
     R"(MouseArea { objectName: "resetButton"; x: 100; y: 100; width: 200; height: 72 }
        Rectangle { x: 264; y: 156; width: 240; height: 70; color: "white" })",
     Rule::Covered},
    {"a bubble's corner over a name, as deep",
     R"(Caption { objectName: "nameText"; x: 100; y: 100; width: 200; height: 72; text: "Ayu" }
        Rectangle { x: 264; y: 156; width: 240; height: 70; color: "white" })",
     {}},
    {"a bubble's 1-unit edge along an enabled button",
     R"(MouseArea { objectName: "resetButton"; x: 100; y: 100; width: 200; height: 72 }
        Rectangle { x: 120; y: 171; width: 240; height: 70; color: "white" })",
     {}},
    {"a plate's corner over a card's face",
     R"(Picture { x: 100; y: 100; width: 93; height: 130; name: "cards/spade_A" }
        Rectangle { x: 170; y: 95; width: 148; height: 40; color: "navy" })",
     Rule::Covered},
    {"a see-through card",
     R"(Picture { x: 100; y: 100; width: 100; height: 140; name: "cards/spade_A"; opacity: 0.6 })", Rule::SeeThrough},
    {"a card in a faded hand",
     R"(Item { opacity: 0.5; Picture { x: 100; y: 100; width: 100; height: 140; name: "tiles/back" } })",
     Rule::SeeThrough},
    {"a result over a player's picture",
     R"(Picture { x: 100; y: 100; width: 74; height: 74; name: "avatars/default" }
        Rectangle { x: 100; y: 150; width: 90; height: 30; color: "green" })",
     Rule::Covered},
    {"a seat's own cards before its picture",
     R"(Item { objectName: "seat2"
             Picture { objectName: "avatar"; x: 100; y: 100; width: 74; height: 74; name: "avatars/default" }
             Picture { x: 100; y: 110; width: 60; height: 84; name: "cards/card_back" } })",
     {}},
    {"another seat's cards over a picture",
     R"(Item { objectName: "seat2"
             Picture { objectName: "avatar"; x: 100; y: 100; width: 74; height: 74; name: "avatars/default" } }
        Item { objectName: "seat3"
             Picture { x: 100; y: 110; width: 60; height: 84; name: "cards/card_back" } })",
     Rule::Covered},
    {"a text 19 units high",
     R"(Caption { x: 100; y: 100; width: 200; height: 40; text: "Banker"; font.pixelSize: 19 })", Rule::SmallText},
    {"a text shrunk to fit under 20 units",
     R"(Caption { x: 100; y: 100; width: 120; height: 40; text: "Par do Jogador"; font.pixelSize: 24 })",
     Rule::SmallText},
    {"a text drawn at half size",
     R"(Item { scale: 0.5; Caption { x: 100; y: 100; width: 400; height: 40; text: "Banker" } })", Rule::SmallText},
    {"a text wider than its box",
     R"(Text { x: 100; y: 100; width: 60; height: 40; text: "Insufficient money"; font.pixelSize: 24 })",
     Rule::Overflow},
    {"a text cut short",
     R"(Text { x: 100; y: 100; width: 60; height: 40; text: "Insufficient money"; font.pixelSize: 24;
               elide: Text.ElideRight })",
     Rule::Overflow},
    {"a remark of more than 40 letters cut short in its bubble",
     R"(ChatBubble { x: 100; y: 100; maximumWidth: 220; lines: 1
                     text: "Boa sorte a todos, que a mesa seja boa hoje e que ganhe o melhor" })",
     {}},
    {"a remark of 40 letters or fewer cut short in its bubble",
     R"(ChatBubble { x: 100; y: 100; maximumWidth: 160; lines: 1; text: "Boa sorte a todos, que a mesa" })",
     Rule::Overflow},
    {"a Chinese remark of more than 20 letters cut short in its bubble",
     R"(ChatBubble { x: 100; y: 100; maximumWidth: 220; lines: 1
                     text: "大家晚上好，谁想一直玩到明天早上？我们一起来玩吧" })",
     {},
     true},
    {"a Chinese remark of 20 letters or fewer cut short in its bubble",
     R"(ChatBubble { x: 100; y: 100; maximumWidth: 160; lines: 1; text: "大家晚上好，谁想一直玩到明天早上？我" })",
     Rule::Overflow, true},
    {"a seat's emoji over its own picture and the top of its name",
     R"(Item { objectName: "seat2"
             Picture { objectName: "avatar"; x: 100; y: 100; width: 74; height: 74; name: "avatars/default" }
             Caption { objectName: "nameText"; x: 87; y: 176; width: 100; height: 28; text: "Ayu" }
             Picture { objectName: "emoji"; x: 87; y: 88; width: 100; height: 100; name: "emoji/2_0" } })",
     {}},
    {"a seat's emoji over the lower half of its name",
     R"(Item { objectName: "seat2"
             Picture { objectName: "avatar"; x: 100; y: 100; width: 74; height: 74; name: "avatars/default" }
             Caption { objectName: "nameText"; x: 87; y: 176; width: 100; height: 28; text: "Ayu" }
             Picture { objectName: "emoji"; x: 87; y: 98; width: 100; height: 100; name: "emoji/2_0" } })",
     Rule::Covered},
    {"a seat's emoji over another seat's picture",
     R"(Item { objectName: "seat2"
             Picture { objectName: "avatar"; x: 100; y: 100; width: 74; height: 74; name: "avatars/default" } }
        Item { objectName: "seat3"
             Picture { objectName: "emoji"; x: 87; y: 88; width: 100; height: 100; name: "emoji/2_0" } })",
     Rule::Covered},
    {"a seat's message over its own picture and status",
     R"(Item { objectName: "seat2"
             Picture { objectName: "avatar"; x: 100; y: 100; width: 74; height: 74; name: "avatars/default" }
             Item { objectName: "Status_Raise"; x: 80; y: 70; width: 100; height: 36
                    Caption { anchors.fill: parent; text: "Raise" } }
             ChatBubble { x: 60; y: 66; maximumWidth: 180; text: "Que mão!" } })",
     {}},
    {"a seat's message over its own name",
     R"(Item { objectName: "seat2"
             Caption { objectName: "nameText"; x: 87; y: 176; width: 100; height: 28; text: "Ayu" }
             ChatBubble { x: 60; y: 160; maximumWidth: 180; text: "Que mão!" } })",
     Rule::Covered},
    {"a seat's message over its own cards",
     R"(Item { objectName: "seat2"
             Picture { x: 100; y: 110; width: 60; height: 84; name: "cards/card_back" }
             ChatBubble { x: 60; y: 120; maximumWidth: 180; text: "Que mão!" } })",
     Rule::Covered},
    {"a seat's message over another seat's picture",
     R"(Item { objectName: "seat2"
             Picture { objectName: "avatar"; x: 100; y: 100; width: 74; height: 74; name: "avatars/default" } }
        Item { objectName: "seat3"
             ChatBubble { x: 60; y: 110; maximumWidth: 180; text: "Que mão!" } })",
     Rule::Covered},
    {"a bet over the dealer button",
     R"(Picture { objectName: "dealerIcon"; x: 100; y: 100; width: 36; height: 36; name: "chips/dealer" }
        Rectangle { x: 110; y: 104; width: 150; height: 32; color: "navy" })",
     Rule::Covered},
    {"a message's edge along the dealer button",
     R"(Picture { objectName: "dealerIcon"; x: 100; y: 100; width: 36; height: 36; name: "chips/dealer" }
        Rectangle { x: 133; y: 60; width: 186; height: 72; color: "white" })",
     {}},
    {"the dealer button over a card",
     R"(Picture { x: 100; y: 100; width: 93; height: 130; name: "cards/spade_A" }
        Picture { objectName: "dealerIcon"; x: 170; y: 110; width: 36; height: 36; name: "chips/dealer" })",
     Rule::Covered},
    {"a text off the screen", R"(Text { x: 1250; y: 100; text: "Sit down"; font.pixelSize: 24 })", Rule::Overflow},
    {"an English word in Chinese", R"(Caption { x: 100; y: 100; width: 300; height: 40; text: "JACKPOT 奖池" })",
     Rule::English, true},
    {"an English picture of words in Thai",
     R"(Picture { x: 100; y: 100; width: 200; height: 60; name: "prize/en_normal" })", Rule::English, true},
    {"two dialogs at once",
     R"(ModalDialog { visible: true; title: "一" }
        ModalDialog { visible: true; title: "二" })",
     Rule::TwoDialogs},
    {"a covered name under a dialog",
     R"(Caption { objectName: "nameText"; x: 100; y: 100; width: 148; height: 28; text: "Ayu" }
        Rectangle { x: 100; y: 100; width: 148; height: 28; color: "red" }
        ModalDialog { visible: true; title: "一" })",
     {}},
};

void PrintTo(const Case& test, std::ostream* out) {
    *out << test.What;
}

struct LayoutCheck : testing::TestWithParam<Case> {};

/// Each rule finds its own fault in a small scene, and nothing in a good one.
TEST_P(LayoutCheck, FindsTheFaultThatTheSceneHas) {
    const Case& test = GetParam();
    Fixture fixture(test.Items);
    std::multiset<Rule> found;
    QStringList lines;
    for (const LayoutFinding& finding : fixture.Inspect(test.ChecksEnglish)) {
        found.insert(finding.Kind);
        lines.append(finding.Line);
    }
    const std::multiset<Rule> expected = test.Finds ? std::multiset<Rule>{*test.Finds} : std::multiset<Rule>{};
    EXPECT_EQ(found, expected) << test.What << ": " << lines.join("; ").toStdString();
}

/// Each shape of screen is read as the player sees it once the scene has laid itself out there, at the frame after the
/// resize: a strip that the scene's frame moves over a name on the narrow phone's screen alone is found there alone.
TEST(LayoutCheckAtEachSize, ReadsTheScreenOnceTheSceneHasLaidItselfOut) {
    Fixture fixture(R"(Caption { objectName: "nameText"; x: 100; y: 100; width: 148; height: 28; text: "Ayu" }
        Rectangle { objectName: "strip"; x: 600; y: 100; width: 148; height: 28; color: "red" })");
    Scope scope;
    fixture.EachFrame(scope, [](QQuickItem& root) {
        // The canvas is drawn at half its size there.
        const bool narrow = root.parentItem()->scale() == 0.5;
        root.findChild<QQuickItem*>("strip")->setX(narrow ? 100 : 600);
    });
    const QStringList lines = QString::fromStdString(fixture.Faults()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.front().startsWith("800x360 covered: ")) << lines.front().toStdString();
    EXPECT_TRUE(lines.front().contains("nameText")) << lines.front().toStdString();
}

INSTANTIATE_TEST_SUITE_P(, LayoutCheck, testing::ValuesIn(Cases), [](const testing::TestParamInfo<Case>& info) {
    std::string name = info.param.What;
    std::erase_if(name, [](char letter) { return !std::isalnum(static_cast<unsigned char>(letter)); });
    return name;
});

} // namespace
} // namespace Nimbra::Testing
