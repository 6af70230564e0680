// The test plays the server. Op codes are given as numbers and payloads as bytes, so that they are checked too.

#include "ShoeBannerPlace.h"
#include "engine/platform/Localization.h"
#include "framework/SceneNames.h"
#include "games/baccarat/Scenes.h"
#include "games/baccarat/protocol/BaccaratSequencedPacket.h"
#include "games/baccarat/protocol/OpCodes.h"
#include "games/tablecontroller/FamilyDriver.h"
#include "support/Bytes.h"
#include "support/ItemSearch.h"
#include "support/LayoutCheck.h"
#include "support/LayoutItems.h"
#include "support/SeatPlaces.h"

#include <QFont>
#include <QLineF>
#include <QQuickItem>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <optional>

namespace Nimbra::Testing {
namespace {

namespace Packets = BaccaratSequencedPacket;

/// Where `path` (the shoe, say) fails to lie on the felt clear of all else: beyond the rail's inner edge, or within
/// `gap` of another painted thing that the table shows (a seat's picture, plate or result, a hand's title or cards, an
/// area, the timer, a banner). Pictures as large as the felt are its cloth or a shade. One line a fault, such as
/// "seat0/profilePicture: 2 from cardSource". With `byArt`, what counts of the shoe (`path`) is where its art is opaque
/// rather than its whole box. The black card, which stands in the shoe, goes by what lies beside the shoe. The screen
/// must be at the canvas's size.
std::string CrowdingOf(const Driver& table, const QString& path, double gap, bool byArt = false) {
    // The rail is this wide round the felt's picture, at this table's felt size.
    constexpr double Rail = 46;
    QQuickItem& item = *table.Find(path).Item();
    QRectF box = CanvasRect(item);
    if (byArt) {
        QQuickItem& picture = *table.Find(path + "/shoeArt").Item();
        box = QRectF(OpaqueOf(picture)).translated(CanvasRect(picture).topLeft());
    }
    QStringList faults;
    if (!CanvasRect(*table.Find("background").Item()).adjusted(Rail, Rail, -Rail, -Rail).contains(box))
        faults << QString("%1 lies on the rail").arg(path);
    QQuickItem& holder = item.parentItem()->objectName() == "cardSource" ? *item.parentItem() : item;
    const std::vector<QQuickItem*> own = Descendants(holder);
    for (QQuickItem* other : Descendants(*holder.parentItem())) {
        const QRectF place = CanvasRect(*other);
        if (other == &holder || std::ranges::find(own, other) != own.end() || !CanBeSeen(*other) ||
            !other->flags().testFlag(QQuickItem::ItemHasContents) || place.width() >= 400 || place.height() >= 400)
            continue;
        if (const double apart = Gap(place, box); apart < gap) {
            // A part without a name of its own goes by its type, under the nearest named item that holds it.
            QString name = other->objectName();
            for (const QQuickItem* up = other->parentItem(); name.isEmpty() && up != nullptr; up = up->parentItem()) {
                if (!up->objectName().isEmpty())
                    name = up->objectName() + "/" + QString(other->metaObject()->className()).section(u'_', 0, 0);
            }
            faults << QString("%1: %2 from %3").arg(name).arg(apart).arg(path);
        }
    }
    return faults.join(u'\n').toStdString();
}

/// Where a seat's revealed hand of thirteen is drawn out of its order or hides what a card reads by: the back hand
/// (places 0 to 4) is drawn over the middle hand (5 to 9) and that over the front hand (10 to 12), each hand's cards
/// from the left, so that each card lies over every card of a lower order that it meets; and none covers the top left
/// corner of a card that it lies over, where the card's rank stands. One line a fault, such as "place 10 over 9".
std::string HandDrawingFaults(const Driver& table, int seat) {
    const auto order = [](int place) { return place < 5 ? place + 11 : place < 10 ? place + 1 : place - 7; };
    const auto card = [&](int place) {
        return table.Find(QString("seat%1/cardPosition%2/openCard").arg(seat).arg(place)).Item();
    };
    QStringList faults;
    for (int place = 0; place < 13; ++place) {
        const QRectF box = CanvasRect(*card(place));
        const QRectF corner(box.topLeft(), QSizeF(box.width() * 0.3, box.height() * 0.25));
        for (int other = 0; other < 13; ++other) {
            const QRectF over = CanvasRect(*card(other));
            if (other == place || !over.intersects(box) || !DrawnOver(*card(other), *card(place)))
                continue;
            if (order(other) < order(place))
                faults << QString("place %1 over %2").arg(other).arg(place);
            else if (over.intersects(corner))
                faults << QString("place %1 over %2's corner").arg(other).arg(place);
        }
    }
    return faults.join(u'\n').toStdString();
}

/// Where the head of the table is crowded, at the screen's present size and in the canvas's units: a player banker's
/// amount or ribbon within 12 of a hand's title or points, another seat's within 10, or a closed card in the middle
/// within 16 of an area or of a player banker's plate. One line a fault, such as "seat0/winnerSign: 5 from
/// bankerTitle/titleBadge".
std::string HeadCrowding(const Driver& table, int seats, bool hasBanker) {
    const double unit = CanvasRect(*table.Find("topBar").Item()).width() / 1280;
    QStringList faults;
    const auto crowds = [&](const QString& one, const QRectF& box, const QString& other, double least) {
        if (!table.IsShown(other))
            return;
        const double apart = Gap(box, CanvasRect(*table.Find(other).Item())) / unit;
        if (apart < least)
            faults << QString("%1: %2 from %3").arg(one).arg(std::round(apart * 10) / 10).arg(other);
    };
    for (int seat = 0; seat < seats; ++seat) {
        for (const char* part : {"winLoseAmount", "winnerSign"}) {
            const QString path = QString("seat%1/%2").arg(seat).arg(part);
            if (!table.IsShown(path))
                continue;
            const QRectF box = CanvasRect(*table.Find(path).Item());
            for (const char* title :
                 {"playerTitle/titleBadge", "bankerTitle/titleBadge", "playerScoreText", "bankerScoreText"}) {
                crowds(path, box, title, seat == 0 && hasBanker ? 12 : 10);
            }
        }
    }
    for (const Node& card : table.FindAllVisible("ClosedCard")) {
        const QRectF box = CanvasRect(*card.Item());
        for (const char* neighbour : {"playerArea", "tieArea", "bankerArea"})
            crowds("ClosedCard", box, neighbour, 16);
        if (hasBanker)
            crowds("ClosedCard", box, "seat0/profile", 16);
    }
    return faults.join(u'\n').toStdString();
}

/// How far `box`, on the canvas, lies from the seat's plate, its picture or its panel of name and balance (the
/// profile's foot), whichever is nearer, in the canvas's units at the screen's present size.
double FromPlate(const Driver& table, int seat, const QRectF& box) {
    const double unit = CanvasRect(*table.Find("topBar").Item()).width() / 1280;
    const QRectF profile = CanvasRect(*table.Find(QString("seat%1/profile").arg(seat)).Item());
    const QRectF panel = profile.adjusted(0, profile.height() - 58 * unit, 0, 0);
    const QRectF picture = CanvasRect(*table.Find(QString("seat%1/profilePicture").arg(seat)).Item());
    return std::min(Gap(box, panel), Gap(box, picture)) / unit;
}

/// Where a mark of the kinds `parts` (a "reserved", a challenge, a result with its ribbon) of one of `seats`, the
/// seats at the head of the table, which stand in one row under the rail, fails to read as its seat's, in the canvas's
/// units at the screen's present size: it must lie at most half as far from its own plate, its picture or its panel of
/// name and balance, as from any other of their plates, and nearer its own plate than to another's mark of its kind,
/// so that two marks side by side do not read as a pair. One line a fault, such as "seat1/reservedBox: 102 from its
/// plate, 23 from seat0's reservedBox".
std::string StrayMarks(const Driver& table, const std::vector<int>& seats, std::initializer_list<const char*> parts) {
    const double unit = CanvasRect(*table.Find("topBar").Item()).width() / 1280;
    const auto toPlate = [&](int seat, const QRectF& box) { return FromPlate(table, seat, box); };
    // A result is its amount with its ribbon beside it.
    const auto mark = [&](int seat, const char* part) -> std::optional<QRectF> {
        const QString at = QString("seat%1/").arg(seat);
        if (!table.IsShown(at + part) || !CanBeSeen(*table.Find(at + part).Item()))
            return std::nullopt;
        QRectF box = CanvasRect(*table.Find(at + part).Item());
        if (std::string(part) == "winLoseAmount" && table.IsShown(at + "winnerSign"))
            box |= CanvasRect(*table.Find(at + "winnerSign").Item());
        return box;
    };
    QStringList faults;
    for (const char* part : parts) {
        for (const int seat : seats) {
            const std::optional<QRectF> box = mark(seat, part);
            if (!box)
                continue;
            const double own = toPlate(seat, *box);
            for (const int other : seats) {
                if (other == seat)
                    continue;
                const auto fault = [&](double apart, const QString& what) {
                    faults << QString("seat%1/%2: %3 from its plate, %4 from seat%5's%6")
                                  .arg(seat)
                                  .arg(part)
                                  .arg(std::round(own))
                                  .arg(std::round(apart))
                                  .arg(other)
                                  .arg(what);
                };
                if (const double theirs = toPlate(other, *box); own > theirs / 2)
                    fault(theirs, "");
                if (const std::optional<QRectF> next = mark(other, part); next && own >= Gap(*box, *next) / unit)
                    fault(Gap(*box, *next) / unit, QString(" ") + part);
            }
        }
    }
    return faults.join(u'\n').toStdString();
}

/// Bets from 1,000 to 50,000; the banker's seat needs 500,000.
class BaccaratTable : public testing::Test, protected FamilyDriver {
protected:
    BaccaratTable()
        : FamilyDriver(
              Baccarat::AddScenes,
              TableController::FamilyOpCodesOf<Baccarat::ServerToClientOpCode, Baccarat::ClientToServerOpCode>()) {}

    void Join(GameType game = GameType::Baccarat, const QString& agent = "global",
              StringDictionary properties = {{"a", "1000"}, {"b", "50000"}}) {
        FamilyDriver::Join(game == GameType::Baccarat ? SceneNames::Baccarat : SceneNames::BaccaratDealer,
                           Welcome(game, std::move(properties), agent));
    }
    void SitAndOpenBetting(const Decimal& money = 50'000) {
        Join();
        Seat(1, "Bob");
        Seat(2, "Ann", money);
        Push(10030, Hex("01"));
    }
    /// START_GAME, with or without the cards to peek at, and the first deal.
    void StartAndDeal(bool peeks = true) {
        if (peeks)
            Push(10022, "4 17");
        Push(10031);
        Push(10023, "4 17");
        Push(10024, "8 9");
        Push(10025);
    }
    /// A round dealt without a peek and done, and the next bets open, counting from 20 to 15, while the last round's
    /// hands and the next deal's closed cards still lie open.
    void BetAgainWithTheLastHandsOpen() {
        Push(10030, Hex("01"));
        Push(10030, Hex("00"));
        StartAndDeal(false);
        Pass(9s);
        Push(10030, Hex("01"));
        CountDown(20, 15);
    }
    /// The pictures of a hand's row, "B" for a back.
    QString Row(const QString& row) const {
        QStringList cards;
        for (const Node& card : Find(row).Children())
            cards.append(card.Get("name").toString() == "cards/card_back" ? "B" : "F");
        return cards.join(u' ');
    }
    QString ColorOf(const QString& path) const { return Find(path).Get("color").value<QColor>().name(); }
    /// The betting time as its two digits show it.
    QString TimerText() const {
        QString digits = Find("timerDigit1").Get("name").toString() + Find("timerDigit0").Get("name").toString();
        return digits.remove("digits/");
    }
    /// Which of the seats' `parts` that are shown fail to lie on the cloth a clear space of `apart` from the rail's
    /// gold edge, at three shapes of screen: one line a fault, such as "seat4/winLoseAmount at 800x360: (...)". It
    /// leaves the screen at the canvas's size.
    std::string OffTheCloth(int seats, std::initializer_list<const char*> parts, double apart = 4) {
        std::vector<int> all(static_cast<std::size_t>(seats));
        std::iota(all.begin(), all.end(), 0);
        return OffTheCloth(all, parts, apart);
    }
    std::string OffTheCloth(const std::vector<int>& seats, std::initializer_list<const char*> parts, double apart = 4) {
        std::vector<std::pair<QString, QQuickItem*>> shown;
        for (const int seat : seats) {
            for (const char* part : parts) {
                const QString path = QString("seat%1/%2").arg(seat).arg(part);
                if (IsShown(path))
                    shown.emplace_back(path, Find(path).Item());
            }
        }
        return OffTheCloth(shown, apart);
    }
    /// The same for any named items.
    std::string OffTheCloth(const std::vector<std::pair<QString, QQuickItem*>>& items, double apart) {
        QStringList faults;
        for (const QSize screen : {QSize(800, 360), QSize(1024, 768), QSize(1280, 720)}) {
            Resize(screen);
            const QImage cloth = ClothOf(*Find("background").Item());
            const double clear = apart * CanvasRect(*Find("topBar").Item()).width() / 1280;
            for (const auto& [name, item] : items) {
                const QRectF box = CanvasRect(*item);
                if (!OnTheCloth(cloth, box.adjusted(-clear, -clear, clear, clear)))
                    faults << QString("%1 at %2x%3: (%4, %5) %6 x %7")
                                  .arg(name)
                                  .arg(screen.width())
                                  .arg(screen.height())
                                  .arg(box.x())
                                  .arg(box.y())
                                  .arg(box.width())
                                  .arg(box.height());
            }
        }
        return faults.join(u'\n').toStdString();
    }
    /// A server's countdown: a TIMER each second, from `from` down to `to`.
    void CountDown(int from, int to) {
        for (int left = from; left >= to; --left) {
            Push(10012, Packets::BytePacket{static_cast<std::uint8_t>(left)});
            if (left > to)
                Pass(1s);
        }
    }
};

TEST_F(BaccaratTable, EachChipSendsTheWholeBetWithinTheLimitsAndTheSeatsMoney) {
    SitAndOpenBetting(12'000);
    EXPECT_TRUE(Find("coin1").Get("highlighted").toBool()) << "the 5,000 chip is chosen first";
    EXPECT_TRUE(CanTap("chatButton") && CanTap("emojiButton")) << "chat works while the bets are open";
    for (int tap = 0; tap < 4; ++tap)
        Tap("playerArea");
    EXPECT_EQ(CountSent(20012), 4) << "a tap that adds nothing still sends";
    EXPECT_EQ(SentBytes(20012), Hex("00002EE0 00000000 00000000 00000000 00000000 0003 'Ann'"));
    EXPECT_EQ(Text("playerCoinStack/amountText"), "12,000");
    Tap("bankerArea");
    EXPECT_EQ(CountSent(20012), 4) << "Banker is refused beside Player";
    Screenshot("baccarat/stacks");

    Tap("clearBetButton");
    EXPECT_EQ(SentBytes(20016), QByteArray());
    EXPECT_EQ(Text("playerCoinStack/amountText"), "");
    Tap("coin5");
    Tap("bankerArea");
    EXPECT_EQ(SentBytes(20012), Hex("00000000 00002EE0 00000000 00000000 00000000 0003 'Ann'"));
    Push(10020, Hex("00002710 00004E20 00000BB8"));
    EXPECT_EQ(Text("totalPlayerBet") + Text("totalBankerBet") + Text("totalTieBet"), "10,00020,0003,000");
}

TEST_F(BaccaratTable, AStackOfAnySizeLiesBetweenItsAreasOddsAndTotal) {
    struct Case {
        const char* Area;
        const char* Chip;
        int Taps;
        std::size_t Chips;
        const char* Total;
    };
    // Player and Banker refuse each other, so Banker is not bet on.
    const Case cases[] = {{"playerArea", "coin0", 4, 4, "totalPlayerBet"},
                          {"tieArea", "coin6", 21, 21, "totalTieBet"},
                          {"playerPairArea", "coin6", 21, 21, nullptr},
                          {"bankerPairArea", "coin5", 9, 5, nullptr}};
    // In the languages whose titles are longest or drawn in other fonts, the largest stacks cover nothing and no
    // amount shrinks below the smallest text.
    for (const char* code : {"PT", "CN", "TH"}) {
        Localization::Instance().SetLanguage(code);
        SCOPED_TRACE(code);
        Join(GameType::Baccarat, "global", {{"a", "1000"}, {"b", "20000000"}});
        Seat(1, "Bob");
        Seat(2, "Ann", 90'000'000);
        Push(10030, Hex("01"));
        for (const Case& bet : cases) {
            Tap(bet.Chip);
            for (int tap = 0; tap < bet.Taps; ++tap)
                Tap(bet.Area);
        }
        // The table's totals, which hold the player's own bets and others': 4,000, 12,000,000 and 10,500,000.
        Push(10020, Hex("00000FA0 00B71B00 00A037A0"));
        EXPECT_EQ(Text("totalTieBet"), "10,500,000");
        EXPECT_EQ(LayoutFaults(*this, std::string(code) != "PT", {"Bali", "PLAYER", "BANKER", "TIE"}), "");
        Resize({1280, 720});
        Screenshot(QString("baccarat/large-stacks-%1").arg(code));
        for (const Case& bet : cases) {
            const QString area = bet.Area;
            std::vector<QRectF> kept = {OnCanvas(Find(area + "/areaTitle")), OnCanvas(Find(area + "/areaOdds"))};
            if (bet.Total) {
                kept.push_back(OnCanvas(Find(bet.Total)));
                // An amount, not a head count: the mark before it is a chip.
                const std::vector<Node> marks = Find(bet.Total).Parent().Children();
                EXPECT_EQ(marks.front().Get("name").toString(), "icons/chip") << bet.Total;
                const QRectF row = CanvasRect(*Find(bet.Total).Parent().Item());
                EXPECT_TRUE(CanvasRect(*Find(area).Item()).adjusted(4, 0, -4, 0).contains(row))
                    << bet.Total << " reaches the area's border";
            }
            const std::vector<Node> chips = Find(area + "/chipGrid").Children();
            EXPECT_EQ(chips.size(), bet.Chips) << bet.Area;
            // The amount's pill keeps a clear space above the odds, which would otherwise read as a second line of it.
            EXPECT_GE(Gap(OnCanvas(Find(area + "/amountText").Parent()), OnCanvas(Find(area + "/areaOdds"))), 6)
                << bet.Area << "'s amount by its odds";
            // Its pill lies inside the area's border, however long the amount.
            const QRectF pill = CanvasRect(*Find(area + "/amountText").Parent().Item());
            EXPECT_TRUE(CanvasRect(*Find(area).Item()).adjusted(3, 3, -3, -3).contains(pill))
                << bet.Area << "'s amount over its border: " << pill.left() << " to " << pill.right() << " in "
                << CanvasRect(*Find(area).Item()).left() << " to " << CanvasRect(*Find(area).Item()).right();
            std::vector<QRectF> stack = {OnCanvas(Find(area + "/amountText"))};
            for (const Node& chip : chips)
                stack.push_back(OnCanvas(chip));
            for (const QRectF& drawn : stack) {
                EXPECT_TRUE(OnCanvas(Find(area)).contains(drawn)) << bet.Area;
                for (const QRectF& text : kept)
                    EXPECT_FALSE(drawn.intersects(text)) << bet.Area << " hides its title, odds or total";
            }
        }
        // The pair areas' titles take two lines and the others' one: the five odds still read on one line.
        const double line = OnCanvas(Find("tieArea/areaOdds")).center().y();
        for (const char* area : {"playerPairArea", "playerArea", "bankerArea", "bankerPairArea"})
            EXPECT_NEAR(OnCanvas(Find(QString(area) + "/areaOdds")).center().y(), line, 0.5) << area;
    }
    Localization::Instance().SetLanguage("EN");
}

/// The table's three totals share one size: the body's while each of them fits its area at it, and the least once one
/// no longer does, each inside its area's border, whole and in one line, in every language.
TEST_F(BaccaratTable, TheTotalsShareTheLargestSizeAtWhichEachFitsItsArea) {
    struct Case {
        const char* Totals;
        std::array<const char*, 3> Shown;
        int Size;
    };
    const Case cases[] = {{"00000FA0 00002EE0 00007530", {"4,000", "12,000", "30,000"}, 24},
                          {"000F423F 000F423F 000F423F", {"999,999", "999,999", "999,999"}, 24},
                          {"00000FA0 00B71B00 00A037A0", {"4,000", "12,000,000", "10,500,000"}, 20}};
    const std::array<const char*, 3> totals{"totalPlayerBet", "totalBankerBet", "totalTieBet"};
    const std::array<const char*, 3> areas{"playerArea", "bankerArea", "tieArea"};
    for (const char* code : {"PT", "CN", "TH"}) {
        Localization::Instance().SetLanguage(code);
        Join(GameType::Baccarat, "global", {{"a", "1000"}, {"b", "20000000"}});
        Seat(2, "Ann", 90'000'000);
        Push(10030, Hex("01"));
        for (const Case& shown : cases) {
            SCOPED_TRACE(testing::Message() << code << ", " << shown.Totals);
            Push(10020, Hex(shown.Totals));
            for (std::size_t area = 0; area < totals.size(); ++area) {
                const Node total = Find(totals[area]);
                EXPECT_EQ(Text(totals[area]), shown.Shown[area]);
                EXPECT_EQ(total.Get("font").value<QFont>().pixelSize(), shown.Size) << totals[area];
                EXPECT_FALSE(total.Get("truncated").toBool()) << totals[area];
                // Drawn at its size, not shrunk to its box.
                EXPECT_GE(total.Get("contentHeight").toDouble(), shown.Size * 1.3) << totals[area];
                EXPECT_LE(total.Get("contentWidth").toDouble(), total.Item()->width() + 0.5) << totals[area];
                const QRectF row = CanvasRect(*total.Parent().Item());
                const double edge = 4 * CanvasRect(*Find("topBar").Item()).width() / 1280;
                EXPECT_TRUE(CanvasRect(*Find(areas[area]).Item()).adjusted(edge, 0, -edge, 0).contains(row))
                    << totals[area] << " reaches the area's border";
            }
            EXPECT_EQ(LayoutFaults(*this, std::string(code) != "PT", {"Bali", "PLAYER", "BANKER", "TIE"}), "");
        }
        Resize({1280, 720});
        Push(10020, Hex(cases[0].Totals));
        Screenshot(QString("baccarat/totals-%1").arg(code));
    }
    Localization::Instance().SetLanguage("EN");
}

/// A bet shows its chips and its amount both: the top chip of each pile lies whole, beside or above the amount, from a
/// single chip to piles that must stand behind the amount's middle to keep clear of the area's odds.
TEST_F(BaccaratTable, EachPilesTopChipShowsBesideItsAmount) {
    struct Case {
        const char* Area;
        const char* Chip;
        int Taps;
    };
    const Case cases[] = {{"playerArea", "coin1", 1},
                          {"tieArea", "coin0", 2},
                          {"playerPairArea", "coin6", 1},
                          {"bankerPairArea", "coin5", 9},
                          {"playerPairArea", "coin6", 15}};
    for (const Case& bet : cases) {
        SCOPED_TRACE(std::string(bet.Area) + " " + bet.Chip + " x" + std::to_string(bet.Taps));
        Join(GameType::Baccarat, "global", {{"a", "1000"}, {"b", "20000000"}});
        Seat(2, "Ann", 90'000'000);
        Push(10030, Hex("01"));
        Tap(bet.Chip);
        for (int tap = 0; tap < bet.Taps; ++tap)
            Tap(bet.Area);
        const QString area = bet.Area;
        const QRectF amount = CanvasRect(*Find(area + "/amountText").Parent().Item());
        // The top chip of a pile is the highest one in its column.
        std::map<int, QRectF> tops;
        for (const Node& chip : Find(area + "/chipGrid").Children()) {
            const QRectF place = CanvasRect(*chip.Item());
            auto [top, isNew] = tops.try_emplace(qRound(place.center().x()), place);
            if (!isNew && place.top() < top->second.top())
                top->second = place;
        }
        ASSERT_FALSE(tops.empty());
        for (const auto& [column, chip] : tops) {
            const QRectF hidden = chip.intersected(amount);
            EXPECT_LE(hidden.height(), 4) << "a top chip under its amount, at " << column;
            EXPECT_GE(chip.height(), 16) << "a chip too small to read";
        }
        if (bet.Taps == 1)
            Screenshot(QString("baccarat/one-chip-%1").arg(area));
    }
}

TEST_F(BaccaratTable, ABetBelowTheLeastIsSentButTakenOffAtTheStartAndNotRepeated) {
    Join(GameType::Baccarat, "usd", {{"a", "20"}, {"b", "1000"}});
    Seat(2, "Ann", 500);
    Push(10030, Hex("01"));
    Tap("autoBetCheckBox");
    Tap("coin16");
    Tap("tieArea");
    Tap("coin17");
    Tap("playerArea");
    EXPECT_EQ(SentBytes(20012), Hex("00000019 00000000 0000000A 00000000 00000000 0003 'Ann'"));
    Push(10031);
    EXPECT_EQ(Text("tieCoinStack/amountText") + "|" + Text("playerCoinStack/amountText"), "|25");
    Push(10044);
    Push(10030, Hex("01"));
    EXPECT_EQ(SentBytes(20012), Hex("00000019 00000000 00000000 00000000 00000000 0003 'Ann'"));
    EXPECT_EQ(Text("playerCoinStack/amountText"), "25");
}

TEST_F(BaccaratTable, StandingUpWaitsForTheNextBettingTimeAfterABet) {
    SitAndOpenBetting();
    Tap("tieArea");
    EXPECT_FALSE(IsShown("standUpButton"));
    Push(10030, Hex("00"));
    EXPECT_FALSE(IsShown("standUpButton"));
    Push(10030, Hex("01"));
    EXPECT_TRUE(IsShown("standUpButton"));
    Tap("standUpButton");
    EXPECT_EQ(SentBytes(20008), Hex("0000000A 00000000 00000000 00000000 00000000 00000000 00000007 0000 0003 'Ann'"));
}

TEST_F(BaccaratTable, AHolderOfTheBankersSeatNeitherBetsNorKeepsAnOldBetMark) {
    Join(GameType::BaccaratDealer);
    Seat(3, "Ann");
    Push(10030, Hex("01"));
    Tap("playerArea");
    Push(10044);
    Seat(3, "");
    Seat(0, "Ann", 600'000);
    Push(10030, Hex("01"));
    EXPECT_FALSE(IsShown("bettingPanel"));
    EXPECT_TRUE(IsShown("standUpButton")) << "the bet mark goes at every betting time";
    Tap("playerArea");
    EXPECT_EQ(CountSent(20012), 1);
    Push(10031);
    EXPECT_TRUE(IsShown("toLobbyButton") || !IsShown("standUpButton")) << "the banker plays every round";
}

TEST_F(BaccaratTable, TheRoomChoosesItsChips) {
    struct Case {
        QString agent;
        QString minBet;
        QString maxBet;
        int chosen;
        std::vector<int> shown;
    };
    const std::vector<Case> cases{
        {"global", "5000", "250000", 1, {0, 1, 2, 3, 4, 5}}, {"global", "20000", "1000000", 3, {1, 2, 3, 4, 5, 6}},
        {"global", "100000", "5000000", 5, {2, 3, 4, 5, 6}}, {"casual", "50", "2500", 8, {7, 8, 9, 10, 11, 12}},
        {"usd", "5", "250", 15, {14, 15, 16, 17, 18, 19}},   {"usd", "5", "1000", 15, {14, 15, 16, 17, 18, 19, 20}}};
    for (const auto& [agent, minBet, maxBet, chosen, shown] : cases) {
        Join(GameType::Baccarat, agent, {{"a", minBet}, {"b", maxBet}});
        Seat(2, "Ann", 100'000'000);
        Push(10030, Hex("01"));
        std::vector<int> seen;
        for (int coin = 0; coin < 21; ++coin) {
            if (Find(QString("coin%1").arg(coin)).IsShown())
                seen.push_back(coin);
            EXPECT_EQ(Find(QString("coin%1").arg(coin)).Get("highlighted").toBool(), coin == chosen)
                << agent.toStdString();
        }
        EXPECT_EQ(seen, shown) << agent.toStdString() << " " << minBet.toStdString();
        ExpectLegibleChips(*this, seen);
        Screenshot(QString("baccarat/chips-%1-%2").arg(agent, maxBet));
        EXPECT_EQ(IsShown("tableCommission"), agent != "casual");
    }
}

TEST_F(BaccaratTable, OnlyTheDealerRoomOffersTheBankersSeatAndTheBlackCardWaitsForBetting) {
    for (const GameType game : {GameType::Baccarat, GameType::BaccaratDealer}) {
        Join(game);
        Tap("Button_PlayNowDropdown");
        Tap("playNowRow");
        EXPECT_EQ(IsShown("sitAsDealerToggle"), game == GameType::BaccaratDealer);
        Tap("sitInPanel/confirmButton");
        EXPECT_EQ(SentBytes(20009).right(2), Hex("00 00")) << "as a player, in a room that is not fast";
    }
    Push(10026);
    Push(10030, Hex("02"));
    EXPECT_TRUE(IsShown("blackCard")) << "until betting opens";
    // Standing in the shoe as at Poker Dealer, at the same size, in the room with a player banker too.
    EXPECT_EQ(BlackCardFaults(*this), "");
    Push(10030, Hex("01"));
    EXPECT_FALSE(IsShown("blackCard"));
}

/// A last round announced while the bets are taken, beside a winner's banner that is still up, covers no chip, no area
/// and nothing else that the player needs, and its rays lie under every challenge that may be tapped. A bottom seat's
/// challenge stands by its own plate, or beside its "reserved" by the plate while the seat is reserved.
/// The last round's hands and the closed cards between them lie open through the next betting time, and its
/// countdown keeps off them, in both rooms, at every shape of screen.
TEST_F(BaccaratTable, TheBettingTimeCoversNoCardLeftFromTheLastRound) {
    for (const GameType game : {GameType::Baccarat, GameType::BaccaratDealer}) {
        SCOPED_TRACE(game == GameType::Baccarat ? "the players' room" : "the dealer's room");
        Join(game);
        Seat(1, "Bob");
        Seat(2, "Ann");
        BetAgainWithTheLastHandsOpen();
        std::vector<Node> cards = FindAllVisible("tableCard");
        const std::size_t inHands = cards.size();
        for (const Node& card : Find("tableLayer").Children()) {
            if (CanBeSeen(*card.Item()))
                cards.push_back(card);
        }
        ASSERT_EQ(cards.size() - inHands, 2U) << "the closed cards in the middle";
        ASSERT_GE(inHands, 4U) << "the hands";
        for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
            Resize(screen);
            const double unit = CanvasRect(*Find("topBar").Item()).width() / 1280;
            const QRectF timer = CanvasRect(*Find("timerDigit1").Parent().Parent().Item());
            for (const Node& card : cards)
                EXPECT_GE(Gap(timer, CanvasRect(*card.Item())) / unit, 8) << "at " << screen.width();
        }
        EXPECT_EQ(OffTheCloth({{"the betting time", Find("timerDigit1").Parent().Parent().Item()}}, 4), "");
        EXPECT_EQ(LayoutFaults(*this, false), "");
        Screenshot(QString("baccarat/betting-by-the-last-cards-%1").arg(game == GameType::Baccarat ? 8 : 9));
    }
}

/// In one language each, of those whose texts are longest or drawn in other fonts.
struct BaccaratDealerCountdown : BaccaratTable, testing::WithParamInterface<const char*> {};

/// In the dealer's room the betting time's countdown reads as the round's, not as either hand's: it stands in the
/// middle of the felt under the banker's plate, between the hands, a clear space from every area, hand's title and
/// points, and from the last round's cards, which still lie open, at every shape of screen, with the player beside
/// the banker, further down a side or at the foot of one, or watching. In the players' room it stands in the same
/// place, below the closed cards at the head.
TEST_P(BaccaratDealerCountdown, StandsInTheMiddleApartFromEveryAreaAndTitle) {
    Localization::Instance().SetLanguage(GetParam());
    for (const auto& [game, own] : {std::pair{GameType::BaccaratDealer, -1},
                                    {GameType::BaccaratDealer, 1},
                                    {GameType::BaccaratDealer, 2},
                                    {GameType::BaccaratDealer, 8},
                                    {GameType::Baccarat, -1},
                                    {GameType::Baccarat, 0},
                                    {GameType::Baccarat, 7}}) {
        const bool hasBanker = game == GameType::BaccaratDealer;
        SCOPED_TRACE(testing::Message() << (hasBanker ? "the dealer's room" : "the players' room") << ", the player at "
                                        << own);
        Join(game);
        Seat(0, own == 0 ? QString("Ann") : QString("Nguyễn Thị Minh Khai"), 1'250'300'000);
        if (own > 0)
            Seat(own, "Ann");
        Seat(own == 3 ? 4 : 3, "Bob");
        BetAgainWithTheLastHandsOpen();
        QQuickItem& countdown = *Find("timerDigit1").Parent().Parent().Item();
        ASSERT_TRUE(CanBeSeen(countdown));
        std::vector<QString> kept{"playerPairArea",
                                  "playerArea",
                                  "tieArea",
                                  "bankerArea",
                                  "bankerPairArea",
                                  "playerTitle/titleBadge",
                                  "bankerTitle/titleBadge",
                                  "playerScoreText",
                                  "bankerScoreText"};
        std::vector<Node> cards = FindAllVisible("tableCard");
        ASSERT_GE(cards.size(), 4U) << "the last round's hands";
        for (const Node& card : FindAllVisible("ClosedCard"))
            cards.push_back(card);
        for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
            Resize(screen);
            SCOPED_TRACE(screen.width());
            const double unit = CanvasRect(*Find("topBar").Item()).width() / 1280;
            const QRectF timer = CanvasRect(countdown);
            for (const QString& name : kept) {
                if (IsShown(name)) {
                    EXPECT_GE(Gap(timer, CanvasRect(*Find(name).Item())) / unit, 12) << name.toStdString();
                }
            }
            for (const Node& card : cards)
                EXPECT_GE(Gap(timer, CanvasRect(*card.Item())) / unit, 8)
                    << Layout::Describe(*card.Item()).toStdString();
            EXPECT_NEAR(timer.center().x(), CanvasRect(*Find("background").Item()).center().x(), unit) << "the middle";
            if (hasBanker) {
                EXPECT_GT(timer.top(), CanvasRect(*Find("seat0/profile").Item()).bottom()) << "under the banker";
            }
            for (const Node& card : FindAllVisible("ClosedCard"))
                EXPECT_GT(timer.top(), CanvasRect(*card.Item()).bottom()) << "under the closed cards";
            const QRectF player =
                CanvasRect(*Find("playerCardParent").Item()).united(CanvasRect(*Find("playerTitle/titleBadge").Item()));
            EXPECT_GT(timer.left(), player.right()) << "between the hands";
        }
        Resize({1280, 720});
        EXPECT_EQ(LayoutFaults(*this, false), "");
        if (own == 1 || own == 7)
            Screenshot(QString("baccarat/countdown-%1-%2").arg(hasBanker ? 9 : 8).arg(GetParam()));
    }
    Localization::Instance().SetLanguage("EN");
}
INSTANTIATE_TEST_SUITE_P(, BaccaratDealerCountdown, testing::Values("PT", "CN", "TH"));

/// What stands too near another at the dealer room's head, at the screen's present size, in the canvas's units: each
/// of the closed cards that wait there, the shoe with the last round's black card, the banker's crown, plate with its
/// picture and result, the hands' titles and points, the countdown and the round's winner, within `apart` of another
/// of them that is not its own part. One line a fault, such as "ClosedCard: 3 from cardSource".
std::string HeadRoomFaults(const Driver& table, double apart) {
    const double unit = CanvasRect(*table.Find("topBar").Item()).width() / 1280;
    // Each thing as a name, the group it belongs to and its box.
    struct Thing {
        QString Name;
        QString Group;
        QRectF Box;
    };
    std::vector<Thing> things;
    const auto add = [&](const QString& path, const QString& group) {
        for (const Node& shown : table.FindAllVisible(path))
            things.push_back({path, group, CanvasRect(*shown.Item())});
    };
    add("ClosedCard", "");
    if (table.IsShown("cardSource")) {
        QRectF shoe = CanvasRect(*table.Find("cardSource").Item());
        if (table.IsShown("blackCard"))
            shoe |= CanvasRect(*table.Find("blackCard").Item());
        things.push_back({"cardSource", "shoe", shoe});
    }
    for (const char* part : {"dealerSign", "profile", "winLoseAmount", "winnerSign"})
        add(QString("seat0/%1").arg(part), "banker");
    add("playerTitle/titleBadge", "player");
    add("playerScoreText", "player");
    add("bankerTitle/titleBadge", "banker hand");
    add("bankerScoreText", "banker hand");
    if (table.IsShown("timerDigit1"))
        things.push_back({"countdown", "countdown", CanvasRect(*table.Find("timerDigit1").Parent().Parent().Item())});
    for (int winner = 0; winner < 5; ++winner)
        add(QString("winObject%1").arg(winner), "winner");
    QStringList faults;
    for (std::size_t one = 0; one < things.size(); ++one) {
        for (std::size_t other = one + 1; other < things.size(); ++other) {
            const Thing& a = things[one];
            const Thing& b = things[other];
            if (!a.Group.isEmpty() && a.Group == b.Group)
                continue;
            if (const double gap = Gap(a.Box, b.Box) / unit; gap < apart)
                faults << QString("%1: %2 from %3").arg(a.Name).arg(std::round(gap * 10) / 10).arg(b.Name);
        }
    }
    return faults.join(u'\n').toStdString();
}

/// In one language each, of those whose texts are longest or drawn in other fonts.
struct BaccaratDealerHead : BaccaratTable, testing::WithParamInterface<const char*> {};

/// The dealer room's head gives each of its things its room: the closed cards that wait there, the shoe with the last
/// round's black card, the banker's crown, picture, plate and result, the hands' titles and points, the countdown and
/// the round's winner stand 13 or more apart, and the closed cards lie on the cloth 8 or more from the rail's gold
/// edge: while the shoe shows its last round, through the next bets with the last hands open, and at the result, with
/// the player as the banker, at a side seat, or watching, at every shape of screen.
TEST_P(BaccaratDealerHead, GivesEachOfItsThingsItsRoom) {
    Localization::Instance().SetLanguage(GetParam());
    for (const int own : {0, 3, -1}) {
        SCOPED_TRACE(testing::Message() << "the player at " << own);
        Join(GameType::BaccaratDealer);
        for (int seat = 0; seat < 9; ++seat)
            Seat(seat, seat == own ? QString("Ann") : QString("Nguyễn Thị Minh Khai"), 1'250'300'000);
        const auto check = [this](const char* moment) {
            for (const QSize screen : LayoutScreens) {
                Resize(screen);
                EXPECT_EQ(HeadRoomFaults(*this, 13), "")
                    << moment << " at " << screen.width() << "x" << screen.height();
            }
            Resize({1280, 720});
            std::vector<std::pair<QString, QQuickItem*>> closed;
            for (const Node& card : FindAllVisible("ClosedCard"))
                closed.emplace_back("ClosedCard", card.Item());
            EXPECT_EQ(OffTheCloth(closed, 4), "") << moment;
        };
        Push(10026);
        Push(10030, Hex("02"));
        ASSERT_TRUE(IsShown("blackCard"));
        check("the shoe's last round");
        BetAgainWithTheLastHandsOpen();
        ASSERT_EQ(FindAllVisible("ClosedCard").size(), 2U);
        check("the next bets");
        Push(10030, Hex("00"));
        StartAndDeal(false);
        Pass(2s);
        for (int seat = 0; seat < 9; ++seat)
            Push(10037, Packets::ScoringResultPacket{seat, seat == 0 ? Decimal(-1'250'000) : Decimal(2'500)});
        Push(10036, "BP");
        ASSERT_TRUE(IsShown("winObject3"));
        check("the result");
        if (own == 0)
            Screenshot(QString("baccarat/dealer-head-%1").arg(GetParam()));
    }
    Localization::Instance().SetLanguage("EN");
}
INSTANTIATE_TEST_SUITE_P(, BaccaratDealerHead, testing::Values("PT", "CN", "TH"));

/// In the dealer's room, while the last round's hands and the closed cards of the next deal lie open through the next
/// betting time, a player banker's challenge covers none of them, nor does its "reserved" while it is held for its
/// player, in the languages whose texts are longest or drawn in other fonts, at every shape of screen, with the player
/// beside the banker or further down a side; the banker's remark then stands past its challenge, or, while it is
/// reserved, above the two, clear of them, of the cards and of the countdown.
TEST_F(BaccaratTable, ABankersChallengeCoversNoCardLeftFromTheLastRound) {
    for (const char* code : {"PT", "CN", "TH"}) {
        for (const auto& [own, reserved] : {std::pair{1, false}, {4, false}, {1, true}, {4, true}}) {
            SCOPED_TRACE(testing::Message() << code << ", the player at " << own << (reserved ? ", reserved" : ""));
            Localization::Instance().SetLanguage(code);
            Join(GameType::BaccaratDealer);
            Seat(0, "Nguyễn Thị Minh Khai", 1'250'300'000);
            Seat(own, "Ann");
            Seat(own == 1 ? 2 : 1, "Bob");
            BetAgainWithTheLastHandsOpen();
            if (reserved) {
                Push(10015, Packets::PlayerDetails{0, 1, 0, 1'250'300'000, false, "Nguyễn Thị Minh Khai", 20, false});
                ASSERT_TRUE(IsShown("seat0/reservedBox"));
            }
            ASSERT_TRUE(IsShown("seat0/challengeButton"));
            std::vector<Node> cards = FindAllVisible("tableCard");
            ASSERT_GE(cards.size(), 4U) << "the hands";
            for (const Node& card : Find("tableLayer").Children()) {
                if (CanBeSeen(*card.Item()))
                    cards.push_back(card);
            }
            for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
                Resize(screen);
                const double unit = CanvasRect(*Find("topBar").Item()).width() / 1280;
                std::vector<std::pair<const char*, QRectF>> marks{
                    {"challenge", CanvasRect(*Find("seat0/challengeButton").Item())}};
                if (reserved)
                    marks.emplace_back("reserved", CanvasRect(*Find("seat0/reservedBox").Item()));
                for (const auto& [mark, box] : marks) {
                    for (const Node& card : cards) {
                        EXPECT_GE(Gap(box, CanvasRect(*card.Item())) / unit, 8)
                            << "the banker's " << mark << " by " << Layout::Describe(*card.Item()).toStdString()
                            << " at " << screen.width();
                    }
                }
                if (reserved) {
                    EXPECT_GE(Gap(marks[0].second, marks[1].second) / unit, 6) << "the challenge by the reserved";
                }
            }
            // The banker's remark stands past its challenge, or above it, off it and off the cards.
            Push(10010, Packets::DoubleStringPacket{"Nguyễn Thị Minh Khai", "Boa sorte a todos, que a mesa seja boa"});
            const std::vector<Node> bubbles = FindAllVisible("remarks/chatBubble");
            ASSERT_EQ(bubbles.size(), 1U);
            for (const QSize screen : {QSize(1280, 720), QSize(800, 360)}) {
                Resize(screen);
                const double unit = CanvasRect(*Find("topBar").Item()).width() / 1280;
                const QRectF bubble = CanvasRect(*bubbles[0].Item());
                EXPECT_GE(Gap(bubble, CanvasRect(*Find("seat0/challengeButton").Item())) / unit, 4)
                    << "the banker's remark by its challenge at " << screen.width();
                EXPECT_GE(Gap(bubble, CanvasRect(*Find("timerDigit1").Parent().Parent().Item())) / unit, 8)
                    << "the banker's remark by the countdown at " << screen.width();
                if (reserved) {
                    EXPECT_GE(Gap(bubble, CanvasRect(*Find("seat0/reservedBox").Item())) / unit, 4)
                        << "the banker's remark by its reserved at " << screen.width();
                }
                EXPECT_EQ(AwayFromItsSeat(*Find("seat0").Parent().Item(),
                                          DrawnBubble(*bubbles[0].Children().front().Item()).back().second, "seat0", 8),
                          "");
                for (const Node& card : cards)
                    EXPECT_FALSE(bubble.intersects(CanvasRect(*card.Item()))) << "the banker's remark over a card";
            }
            Resize({1280, 720});
            EXPECT_EQ(LayoutFaults(*this, false), "");
            Screenshot(QString("baccarat/banker-challenge-by-the-last-cards-%1-%2%3")
                           .arg(code)
                           .arg(own)
                           .arg(reserved ? "-reserved" : ""));
        }
    }
    Localization::Instance().SetLanguage("EN");
}

TEST_F(BaccaratTable, TheBannersKeepClearOfTheChipsWhileBetsAreTaken) {
    SitAndOpenBetting();
    // The bottom seats' challenges stand by the banners, one of them reserved.
    Seat(6, "Cai");
    Seat(7, "Dee");
    Push(10015, Packets::PlayerDetails{6, 7, 0, 50'000, false, "Cai", 20, false});
    ASSERT_TRUE(IsShown("seat6/challengeButton") && IsShown("seat7/challengeButton") && IsShown("seat6/reservedBox"));
    Push(10036, "P");
    Push(10026);
    ASSERT_TRUE(IsShown("coin0") && IsShown("winObject0") && IsShown("lastRoundBanner"));
    EXPECT_EQ(LayoutFaults(*this, false), "");
    EXPECT_EQ(ShoeBannerFaults(*this, "lastRoundBanner", true), "");
    for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
        Resize(screen);
        SCOPED_TRACE(screen.width());
        const double unit = CanvasRect(*Find("topBar").Item()).width() / 1280;
        for (const Node& button : FindAllVisible("challengeButton")) {
            ASSERT_TRUE(button.Item()->isEnabled());
            const QRectF box = CanvasRect(*button.Item());
            for (const Node& rays : FindAllVisible("rays")) {
                const QRectF shared = box & CanvasRect(*rays.Item());
                EXPECT_FALSE(shared.width() > unit && shared.height() > unit && DrawnOver(*rays.Item(), *button.Item()))
                    << Layout::Describe(*rays.Item()).toStdString() << " over "
                    << Layout::Describe(*button.Item()).toStdString();
            }
        }
        // By its plate's corner, within the cloth's room there, or beside its "reserved", which stands so by the plate.
        for (const int seat : {6, 7}) {
            const QString at = QString("seat%1/").arg(seat);
            const QRectF challenge = CanvasRect(*Find(at + "challengeButton").Item());
            double apart = FromPlate(*this, seat, challenge);
            if (IsShown(at + "reservedBox")) {
                const QRectF reserved = CanvasRect(*Find(at + "reservedBox").Item());
                EXPECT_LE(FromPlate(*this, seat, reserved), 32) << "seat " << seat << "'s reserved from its plate";
                apart = std::min(apart, Gap(challenge, reserved) / unit);
            }
            EXPECT_LE(apart, 32) << "seat " << seat << "'s challenge from its plate";
        }
    }
    Resize({1280, 720});
    Screenshot("baccarat/last-round-betting");
    // Once the seat is no longer reserved, its challenge stands by its plate as the other's does.
    Pass(21s);
    ASSERT_FALSE(IsShown("seat6/reservedBox"));
    EXPECT_LE(FromPlate(*this, 6, CanvasRect(*Find("seat6/challengeButton").Item())), 32);
}

TEST_F(BaccaratTable, ANewcomerFindsTheTableAsItStands) {
    Join();
    Push(10013, Hex("0000004D 01 01"));
    Push(10015, Hex("00000003 00000009 00000000 00000064 00000000 00000000 00000000 01 0002 'Cy' 00000005 01"));
    EXPECT_EQ(Text("seat3/moneyText") + Text("seat3/reservedText"), "100Reserved\n5");
    EXPECT_TRUE(IsShown("seat3/submittedCardsImage"));
    Push(10014, Hex("0004 '4 17' 0006 '8 9 10' 00000007 00000003"));
    EXPECT_EQ(Row("playerCardParent") + "|" + Row("bankerCardParent"), "F F|F F F");
    EXPECT_EQ(Text("playerScoreText") + Text("bankerScoreText"), "73");
    EXPECT_EQ(FindAllVisible("ClosedCard").size(), 1) << "a card waits for the Player's third";
    Push(10014, Hex("0004 '4 17' 0003 '8 9' 00000007 00000007"));
    EXPECT_EQ(FindAllVisible("ClosedCard").size(), 2) << "the first table's cards are gone";
    Push(10014, Hex("0000 0000 00000000 00000000"));
    EXPECT_EQ(Row("playerCardParent") + "|" + Row("bankerCardParent"), "|");
    EXPECT_EQ(FindAllVisible("ClosedCard").size(), 0);
}

TEST_F(BaccaratTable, ThePeekWorksByADragAndByATap) {
    SitAndOpenBetting();
    Tap("playerArea");
    StartAndDeal();
    Pass(1.6s);
    ASSERT_TRUE(IsShown("peekingCard"));
    EXPECT_EQ(Row("playerCardParent"), "B B") << "a bettor sees the hands face down while peeking";
    const std::vector<Node> faces = FindAllVisible("Original Cards");
    ASSERT_EQ(faces.size(), 1) << "the second card is hidden on a wide screen";
    const Point start = Find("Back Cards").WorldPosition();
    double farthest = 0;
    Scope watching;
    BeforeStep.Subscribe(watching,
                         [&] { farthest = std::max(farthest, Distance(Find("Back Cards").WorldPosition(), start)); });
    Drag("Back Cards", {0, -150});
    EXPECT_GT(farthest, 100);
    EXPECT_LT(Distance(Find("Back Cards").WorldPosition(), start), 1) << "let go, it covers the card again";
    EXPECT_EQ(FindAllVisible("Original Cards").size(), 1) << "a drag is no tap";

    Tap("Back Cards");
    EXPECT_TRUE(FindAllVisible("Original Cards").empty()) << "both are hidden while it turns";
    Pass(1.2s);
    ASSERT_EQ(FindAllVisible("Original Cards").size(), 1);
    EXPECT_FALSE(FindAllVisible("Original Cards")[0].Is(faces[0])) << "the second card shows";
    Screenshot("baccarat/peek-flipped");

    Pass(6s);
    EXPECT_FALSE(IsShown("peekingCard"));
    EXPECT_EQ(Row("playerCardParent") + "|" + Row("bankerCardParent"), "F F|F F");
}

/// On a screen 1.7 times as wide as it is high or wider, the peek shows the first card alone under the back card; on
/// a narrower one it shows them all, three at most. Either way its cards lie in its panel, and the panel on neither
/// hand's cards, no area and neither of its buttons.
TEST_F(BaccaratTable, ThePeekShowsBothCardsOnlyOnANarrowerScreen) {
    struct Case {
        QSize screen;
        const char* cards;
        std::size_t faces;
    };
    const std::vector<Case> cases{
        {{1280, 720}, "4 17", 1}, {{800, 360}, "4 17", 1}, {{1024, 768}, "4 17", 2}, {{1024, 768}, "4 17 30", 3}};
    for (const auto& [screen, cards, faces] : cases) {
        SitAndOpenBetting();
        Resize(screen);
        Tap("playerArea");
        Push(10022, cards);
        StartAndDeal(false);
        Pass(1.6s);
        ASSERT_TRUE(IsShown("peekingCard"));
        EXPECT_EQ(FindAllVisible("Original Cards").size(), faces) << screen.width();
        EXPECT_TRUE(IsShown("Back Cards"));
        const QRectF panel = OnCanvas(Find("peekingCard"));
        for (const Node& card : FindAllVisible("Original Cards"))
            EXPECT_TRUE(panel.contains(OnCanvas(card))) << "a card out of the panel at " << screen.width();
        std::vector<Node> beneath = FindAllVisible("playerCardParent/tableCard");
        for (const char* path : {"bankerCardParent/tableCard", "playerPairArea", "playerArea", "tieArea", "bankerArea",
                                 "bankerPairArea", "flipCardButton", "showCardButton"})
            std::ranges::copy(FindAllVisible(path), std::back_inserter(beneath));
        EXPECT_EQ(beneath.size(), 11);
        for (const Node& item : beneath)
            EXPECT_FALSE(panel.intersects(OnCanvas(item)))
                << "the peek on " << item.Item()->objectName().toStdString() << " at " << screen.width();
        Screenshot(QString("baccarat/peek-%1-%2").arg(screen.width()).arg(faces));
    }
    // In the languages whose texts are longest or drawn in other fonts, in both rooms, nothing of it is covered, cut
    // off or small.
    for (const auto& [code, game] : {std::pair{"CN", GameType::Baccarat}, std::pair{"TH", GameType::BaccaratDealer}}) {
        Localization::Instance().SetLanguage(code);
        Join(game, "global", {{"a", "1000"}, {"b", "50000"}, {"c", "500000"}});
        if (game == GameType::BaccaratDealer)
            Seat(0, "Dee", 900'000);
        Seat(1, "Bob");
        Seat(2, "Ann");
        Push(10030, Hex("01"));
        Tap("playerArea");
        StartAndDeal();
        Pass(1.6s);
        ASSERT_TRUE(IsShown("peekingCard"));
        EXPECT_EQ(LayoutFaults(*this, true, {"Bali", "PLAYER", "BANKER", "TIE"}), "") << code;
        Screenshot(QString("baccarat/peek-%1").arg(code));
    }
}

TEST_F(BaccaratTable, HandsLieFaceUpUnlessAPeekIsRunning) {
    struct Case {
        const char* area;
        bool peeks;
        QString duringDeal;
    };
    const std::vector<Case> cases{{"playerArea", true, "B B|B B"},
                                  {"playerArea", false, "F F|F F"},
                                  {"playerPairArea", true, "F F|F F"},
                                  {"tieArea", true, "F F|F F"}};
    for (const auto& [area, peeks, duringDeal] : cases) {
        SitAndOpenBetting();
        Tap(area);
        StartAndDeal(peeks);
        Pass(1.4s);
        EXPECT_EQ(Row("playerCardParent") + "|" + Row("bankerCardParent"), duringDeal) << area << peeks;
        if (peeks) {
            Pass(0.3s);
            Tap("showCardButton");
        }
        EXPECT_EQ(Row("playerCardParent") + "|" + Row("bankerCardParent"), "F F|F F") << area << peeks;
        EXPECT_FALSE(IsShown("peekingCard"));
    }
}

TEST_F(BaccaratTable, TheFirstDealLaysEachCardAsItsFlightArrivesAndThePeekHasItsWindow) {
    SitAndOpenBetting();
    Tap("playerArea");
    StartAndDeal();
    struct Moment {
        double at; // seconds since the deal began
        const char* hands;
        size_t flying;
        bool points;
        bool peek;
    };
    // Player cards land at 0.3 s and 0.9 s, the banker's at 0.6 s and 1.2 s; with the middle empty the first card
    // goes 0.3 s after it starts and the others 0.5 s after; the last two stay in the middle. The points hide for
    // the peek, which opens 1.5 s after its row is built, stays 6.5 s and then lays the hands face up.
    const Moment moments[] = {{0.2, "|", 1, false, false},       {0.4, "B|", 1, false, false},
                              {0.7, "B|B", 2, false, false},     {1.0, "B B|B", 2, false, false},
                              {1.3, "B B|B B", 2, false, false}, {1.6, "B B|B B", 2, false, true},
                              {7.9, "B B|B B", 2, false, true},  {8.1, "F F|F F", 2, true, false}};
    double now = 0;
    for (const Moment& moment : moments) {
        Pass(Seconds(moment.at - now));
        now = moment.at;
        EXPECT_EQ(Row("playerCardParent") + "|" + Row("bankerCardParent"), moment.hands) << moment.at;
        EXPECT_EQ(FindAllVisible("ClosedCard").size(), moment.flying) << moment.at;
        EXPECT_EQ(Find("playerScoreText").IsShown() && Find("bankerScoreText").IsShown(), moment.points) << moment.at;
        EXPECT_EQ(IsShown("peekingCard"), moment.peek) << moment.at;
    }
}

TEST_F(BaccaratTable, AThirdCardComesFromTheMiddleAndANewRoundEndsThePeek) {
    SitAndOpenBetting();
    Tap("bankerArea");
    StartAndDeal();
    Pass(1.6s);
    EXPECT_EQ(FindAllVisible("ClosedCard").size(), 2) << "two wait in the middle";
    Push(10023, "4 17 30");
    Push(10025);
    Pass(0.4s);
    EXPECT_EQ(Row("playerCardParent"), "B B F");
    EXPECT_EQ(FindAllVisible("ClosedCard").size(), 1);
    Push(10025);
    Pass(0.4s);
    EXPECT_EQ(Row("playerCardParent"), "B B F") << "a hand that shows three gets nothing";

    Push(10044);
    EXPECT_FALSE(IsShown("peekingCard"));
    EXPECT_TRUE(Find("playerScoreText").IsShown() && Find("bankerScoreText").IsShown());
    Pass(7s);
    EXPECT_EQ(Row("playerCardParent"), "") << "the ended peek lays out nothing";
    Push(10023, "5 6");
    Push(10024, "7 8");
    Push(10025);
    Pass(1.5s);
    EXPECT_EQ(Row("playerCardParent") + "|" + Row("bankerCardParent"), "F F|F F");
}

/// Where the round's winner of that name fails to stand on the felt between the hands, at the three shapes of screen:
/// shown, its words whole and at least 20 high, within the rail's inner edge with a gap, its middle on the felt's,
/// and a clear space from every card, name, amount, button, seat's plate, area and the shoe. One line a fault.
std::string WinnerFaults(Driver& table, const QString& path) {
    constexpr double Rail = 46;
    constexpr double Apart = 6;
    // From a card and a total, which the ribbon's tails must not seem to touch.
    constexpr double ApartFromPlay = 8;
    std::string faults;
    for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
        table.Resize(screen);
        const std::string size = QStringLiteral(" at %1x%2").arg(screen.width()).arg(screen.height()).toStdString();
        const QQuickItem& banner = *table.Find(path).Item();
        const QRectF box = CanvasRect(banner);
        const double unit = CanvasRect(*table.Find("topBar").Item()).width() / 1280;
        if (!CanBeSeen(banner))
            faults += "not shown" + size + "\n";
        for (QQuickItem* part : Descendants(const_cast<QQuickItem&>(banner))) {
            if (!CanBeSeen(*part) || !part->inherits("QQuickText"))
                continue;
            if (part->property("truncated").toBool())
                faults += "cut short" + size + "\n";
            if (const double font = Layout::FontSizeOf(*part); font < 20)
                faults += "drawn at " + std::to_string(font) + size + "\n";
        }
        const double inside = (Rail + Apart) * unit;
        const QRectF felt = CanvasRect(*table.Find("background").Item()).adjusted(inside, inside, -inside, -inside);
        if (!felt.contains(box))
            faults += "off the felt" + size + "\n";
        if (std::abs(box.center().x() - felt.center().x()) > unit)
            faults += "off the felt's middle" + size + "\n";
        QQuickItem& canvas = *banner.window()->contentItem();
        for (QQuickItem* item : Descendants(canvas)) {
            if (!CanBeSeen(*item) || Layout::IsSameOrAncestor(banner, *item) || Layout::IsSameOrAncestor(*item, banner))
                continue;
            const bool needed = Layout::KindOf(*item) != Layout::Kind::Other || Layout::IsA(*item, "SeatPlate") ||
                                Layout::IsA(*item, "BetArea") || item->objectName() == "shoeArt";
            const QString name = item->objectName();
            const bool played = Layout::KindOf(*item) == Layout::Kind::Card || name.endsWith("ScoreText") ||
                                (name.startsWith("total") && name.endsWith("Bet"));
            if (needed && Gap(box, CanvasRect(*item)) / unit < (played ? ApartFromPlay : Apart))
                faults += "by " + Layout::Describe(*item).toStdString() + size + "\n";
        }
    }
    table.Resize({1280, 720});
    return faults;
}

/// In one language each, of all six.
struct BaccaratWinner : BaccaratTable, testing::WithParamInterface<const char*> {};

/// The round's winner, whichever it is, stands on the felt in the room that the hands leave between them, below the
/// closed cards that wait at the head, with hands of two and of three cards, while every seat shows its result: in
/// both rooms, with the player at a top, a middle or a bottom seat, as the player banker, or watching. It covers
/// nothing and reads whole.
TEST_P(BaccaratWinner, StandsOnTheFeltBetweenTheHandsCoveringNothing) {
    Localization::Instance().SetLanguage(GetParam());
    const QStringList others{"Bob", "Cai", "Dee", "Eve", "Fay", "Gus", "Hal", "Ivo", "Jon"};
    for (const auto& [game, own] : {std::pair{GameType::Baccarat, -1},
                                    {GameType::Baccarat, 0},
                                    {GameType::Baccarat, 3},
                                    {GameType::Baccarat, 6},
                                    {GameType::BaccaratDealer, -1},
                                    {GameType::BaccaratDealer, 0},
                                    {GameType::BaccaratDealer, 1},
                                    {GameType::BaccaratDealer, 8}}) {
        const int seats = game == GameType::BaccaratDealer ? 9 : 8;
        Join(game);
        for (int seat = 0; seat < seats; ++seat)
            Seat(seat, seat == own ? QString("Ann") : others[seat], 1'250'300'000);
        // Hands of two, then a round whose hands take a third card each.
        for (const bool third : {false, true}) {
            SCOPED_TRACE(testing::Message() << (seats == 9 ? "the dealer's room" : "the players' room")
                                            << ", the player at " << own << (third ? ", hands of three" : ""));
            Push(10030, Hex("01"));
            Push(10031);
            Push(10023, "4 17");
            Push(10024, "8 9");
            Push(10025);
            Pass(2s);
            if (third) {
                Push(10023, "4 17 30");
                Push(10024, "8 9 51");
                Push(10025);
                Pass(1s);
            }
            const QString dealt = third ? "F F F" : "F F";
            ASSERT_EQ(Row("playerCardParent") + "|" + Row("bankerCardParent"), dealt + "|" + dealt);
            for (int seat = 0; seat < seats; ++seat)
                Push(10037, Packets::ScoringResultPacket{seat, seat % 2 == 0 ? Decimal(-1'250'000) : Decimal(2'500)});
            for (const auto& [code, index] : {std::pair{"P", 0}, {"PP", 1}, {"B", 2}, {"BP", 3}, {"T", 4}}) {
                Push(10036, code);
                const QString banner = QString("winObject%1").arg(index);
                EXPECT_EQ(WinnerFaults(*this, banner), "") << code;
                if ((own == 3 || (seats == 9 && own == 1)) && index == 3 && third)
                    Screenshot(QString("baccarat/winner-%1-%2").arg(seats).arg(GetParam()));
                Pass(5.1s);
                EXPECT_FALSE(IsShown(banner)) << code << " for 5 s";
            }
            Push(10044);
            Pass(7s);
        }
    }
}
INSTANTIATE_TEST_SUITE_P(, BaccaratWinner, testing::Values("EN", "ID", "CN", "TH", "VN", "PT"));

TEST_F(BaccaratTable, ResultsShowForFiveSeconds) {
    Join(GameType::Baccarat, "usd", {{"a", "1"}, {"b", "100"}});
    Seat(1, "Bob");
    const std::vector<std::pair<Decimal, QString>> cases{
        {0, "0.00#000000"}, {"-12.5"_m, "-12.50#000000"}, {"1200.755"_m, "1,200.75#009600 sign"}};
    for (const auto& [amount, expected] : cases) {
        Push(10037, Packets::ScoringResultPacket{1, amount});
        EXPECT_EQ(Text("seat1/winLoseAmount") + ColorOf("seat1/winLoseAmount") + (IsShown("winnerSign") ? " sign" : ""),
                  expected);
        Pass(5.1s);
        EXPECT_FALSE(IsShown("seat1/winLoseAmount"));
    }
    Push(10038, Hex("00000001 00000000 00000000 00000000 00000000"));
    Pass(2.1s);
    EXPECT_EQ(Text("seat1/winLoseAmount") + ColorOf("seat1/winLoseAmount"), "+0.00#ff0000");
    Pass(5.1s);
    // A loss that follows a win on show keeps no winner's ribbon.
    Push(10037, Packets::ScoringResultPacket{1, 25});
    ASSERT_TRUE(IsShown("seat1/winnerSign"));
    Push(10037, Packets::ScoringResultPacket{1, -25});
    EXPECT_EQ(Text("seat1/winLoseAmount") + (IsShown("seat1/winnerSign") ? " sign" : ""), "-25.00");
    // Nor does a side bet's loss that comes late, while the main win is still on show.
    Pass(5.1s);
    Push(10037, Packets::ScoringResultPacket{1, 25});
    Push(10038, Hex("00000001 00000019 00000000 00000000 80000000"));
    Pass(2.1s);
    EXPECT_EQ(Text("seat1/winLoseAmount") + (IsShown("seat1/winnerSign") ? " sign" : ""), "-25.00");
}

/// In both rooms, full, in the three languages whose texts are longest or drawn in other fonts: while every other seat
/// is reserved in the betting time and at a result for every seat, nothing covers a name, an amount, a card or a
/// button that may be pressed, each seat keeps a gap to the next down its side, and each seat's result lies beside its
/// own plate, nearer to it than to any other.
TEST_F(BaccaratTable, NothingIsCoveredWhileSeatsAreReservedOrAtTheResultAndEachResultLiesByItsSeat) {
    for (const char* code : {"PT", "CN", "TH"}) {
        Localization::Instance().SetLanguage(code);
        for (const GameType game : {GameType::Baccarat, GameType::BaccaratDealer}) {
            const bool hasBanker = game == GameType::BaccaratDealer;
            const int seats = hasBanker ? 9 : 8;
            SCOPED_TRACE(std::string(code) + (hasBanker ? " with a banker" : " without a banker"));
            Join(game, "global", {{"a", "1000"}, {"b", "50000"}, {"c", "500000"}});
            for (int seat = 0; seat < seats; ++seat) {
                if (seat != 2)
                    Seat(seat, "Nguyễn Thị Minh Khai", 1'250'300'000);
            }
            Seat(2, "Ann", 1'250'300'000);
            Push(10030, Hex("01"));
            CountDown(20, 20);
            for (int seat = 0; seat < seats; ++seat) {
                if (seat != 2)
                    Push(10015, Packets::PlayerDetails{seat, seat + 1, 0, 1'250'300'000, false, "Nguyễn Thị Minh Khai",
                                                       20, false});
            }
            Push(10020, Hex("01312D00 01312D00 01312D00"));
            Pass(1s);
            CountDown(19, 10);
            EXPECT_EQ(TimerText(), "10") << "the betting time as the server counts it";
            EXPECT_TRUE(CanBeSeen(*Find("timerDigit1").Parent().Item())) << "the betting time shows";
            const bool checksEnglish = std::string(code) != "PT";
            const QStringList sitesOwn = {"Bali", "PLAYER", "BANKER", "TIE"};
            EXPECT_EQ(SeatLayoutFaults(*this, checksEnglish, sitesOwn), "")
                << "while reserved and challenged, in the betting time";
            std::vector<int> others;
            for (int seat = 0; seat < seats; ++seat) {
                if (seat != 2)
                    others.push_back(seat);
            }
            ExpectLabelledChallenges(*this, others);
            // Every seat's "reserved" and challenge lie on the cloth clear of the rail's gold edge, a player banker's
            // too, and the top and bottom seats' of each side, where the rail curves in by them; each nearer its own
            // plate than any other, so that it reads as its seat's.
            EXPECT_EQ(OffTheCloth(seats, {"reservedBox", "challengeButton"}), "") << "while reserved";
            Resize({1280, 720});
            for (int seat = 0; seat < seats; ++seat) {
                for (const char* part : {"reservedBox", "challengeButton"}) {
                    const QString path = QString("seat%1/%2").arg(seat).arg(part);
                    if (!IsShown(path))
                        continue;
                    const QPointF mark = OnCanvas(Find(path)).center();
                    const auto distanceTo = [&](int other) {
                        return QLineF(mark, OnCanvas(Find(QString("seat%1/profile").arg(other))).center()).length();
                    };
                    for (int other = 0; other < seats; ++other) {
                        if (other != seat) {
                            EXPECT_LT(distanceTo(seat), distanceTo(other)) << path.toStdString() << " by " << other;
                        }
                    }
                }
            }
            // At the head of the table, where the top seats and a player banker stand in one row under the rail,
            // each mark stands plainly nearer its own plate than the others' and their marks, at every size.
            const std::vector<int> head = hasBanker ? std::vector{0, 1, 2} : std::vector{0, 1};
            for (const QSize screen : {QSize(800, 360), QSize(1024, 768), QSize(1280, 720)}) {
                Resize(screen);
                EXPECT_EQ(StrayMarks(*this, head, {"reservedBox", "challengeButton"}), "")
                    << "while reserved at " << screen.width();
            }
            EXPECT_EQ(CrowdingOf(*this, "cardSource", 6), "") << "by the banker's reserved mark and challenge";
            // The "reserved" marks and challenges keep a clear space from each other, so that each reads apart.
            std::vector<std::pair<std::string, QRectF>> marks;
            for (const char* part : {"reservedBox", "challengeButton"}) {
                for (const Node& node : FindAllVisible(part))
                    marks.emplace_back(Layout::Describe(*node.Item()).toStdString(), OnCanvas(node));
            }
            for (std::size_t one = 0; one < marks.size(); ++one) {
                for (std::size_t other = one + 1; other < marks.size(); ++other)
                    EXPECT_GE(Gap(marks[one].second, marks[other].second), 4)
                        << marks[one].first << " by " << marks[other].first;
            }
            // Each seat's "reserved" keeps off its own plate, whose panel of name and balance is the profile's foot.
            for (int seat = 0; seat < seats; ++seat) {
                const QString at = QString("seat%1/").arg(seat);
                if (!IsShown(at + "reservedBox"))
                    continue;
                const QRectF profile = CanvasRect(*Find(at + "profile").Item());
                const QRectF panel = profile.adjusted(0, profile.height() - 58, 0, 0);
                EXPECT_GE(Gap(CanvasRect(*Find(at + "reservedBox").Item()), panel), 2) << "seat " << seat;
            }
            // The betting time stands on the cloth, clear of the rail's gold edge.
            EXPECT_EQ(OffTheCloth({{"the betting time", Find("timerDigit1").Parent().Parent().Item()}}, 4), "");
            Resize({1280, 720});
            const QRectF timer = CanvasRect(*Find("timerDigit1").Parent().Parent().Item());
            for (const Node& status : FindAllVisible("reservedBox"))
                EXPECT_GE(Gap(timer, CanvasRect(*status.Item())), 4) << "a status by the betting time";
            if (hasBanker) {
                // The head of the table: the banker's status beside its picture, the betting time beside the banker,
                // each in a clear place of its own.
                const auto box = [this](const QString& path) { return CanvasRect(*Find(path).Item()); };
                const QRectF status = box("seat0/reservedBox");
                EXPECT_GE(Gap(status, timer), 100) << "the banker's status by the betting time";
                EXPECT_GE(Gap(status, box("topBar")), 8) << "the banker's status by the top bar";
                // Its two lines stand a clear space from the Banker hand's title, at every size.
                for (const QSize screen : {QSize(800, 360), QSize(1024, 768), QSize(1280, 720)}) {
                    Resize(screen);
                    const double unit = box("topBar").width() / 1280;
                    EXPECT_GE(Gap(box("seat0/reservedBox"), box("bankerTitle/titleBadge")) / unit, 8)
                        << "the banker's status by the Banker hand's title at " << screen.width();
                }
                EXPECT_GE(Gap(timer, box("seat0/profile")), 24) << "the betting time by the banker";
                // The banker's challenge stands apart from the banker's things and the hands' titles.
                for (const char* other :
                     {"seat0/profile", "seat0/reservedBox", "playerTitle/titleBadge", "bankerTitle/titleBadge"})
                    EXPECT_GE(Gap(box("seat0/challengeButton"), box(other)), 10)
                        << "the banker's challenge by " << other;
                for (const char* other : {"playerTitle", "bankerTitle", "topBar"})
                    EXPECT_GE(Gap(timer, box(other)), 4) << "the betting time by " << other;
            }
            Screenshot(QString("baccarat/reserved-%1-%2").arg(code).arg(seats));

            // The server counts the betting time out to 0 and then closes it; the digits keep its last word.
            CountDown(9, 0);
            Push(10030, Hex("00"));
            Pass(1s);
            EXPECT_EQ(LayoutFaults(*this, checksEnglish, sitesOwn), "") << "while reserved";
            Pass(10s);
            StartAndDeal();
            Pass(9s);
            // Losses, wide wins and a win narrower than its ribbon; a player banker wins wide, over the hands' titles.
            const std::array<Decimal, 3> amounts{-25'000'000, 12'345'678, 2'850};
            for (int seat = 0; seat < seats; ++seat)
                Push(10037, Packets::ScoringResultPacket{seat, amounts[(seat + (hasBanker ? 1 : 0)) % 3]});
            Pass(0.5s);
            EXPECT_EQ(TimerText(), "00") << "the betting time, run out, at the result";
            EXPECT_FALSE(CanBeSeen(*Find("timerDigit1").Parent().Item())) << "nothing is timed at the result";
            EXPECT_EQ(LayoutFaults(*this, checksEnglish, sitesOwn), "") << "at the result";
            // Seats reserved as the round ends: each seat's "reserved", in its result's place or beside it, gives way
            // to the result while it shows, and comes back after it.
            const int firstSide = 0;
            for (int seat = firstSide; seat < seats; ++seat) {
                if (seat != 2)
                    Push(10015, Packets::PlayerDetails{seat, seat + 1, 0, 1'250'300'000, false, "Nguyễn Thị Minh Khai",
                                                       20, false});
            }
            EXPECT_EQ(LayoutFaults(*this, checksEnglish, sitesOwn), "") << "reserved at the result";
            for (int seat = firstSide; seat < seats; ++seat) {
                const QString at = QString("seat%1/").arg(seat);
                if (seat == 2)
                    continue;
                ASSERT_TRUE(IsShown(at + "winLoseAmount"));
                EXPECT_FALSE(CanBeSeen(*Find(at + "reservedText").Item())) << "seat " << seat;
            }
            // Results show for five seconds.
            Pass(5s);
            for (int seat = firstSide; seat < seats; ++seat) {
                if (seat != 2) {
                    EXPECT_TRUE(CanBeSeen(*Find(QString("seat%1/reservedText").arg(seat)).Item())) << "seat " << seat;
                }
            }
            // The next betting time, the closed cards of the last deal waiting in the middle, the seats still reserved
            // and challenged.
            Push(10044);
            Push(10030, Hex("01"));
            ASSERT_EQ(FindAllVisible("ClosedCard").size(), 2);
            EXPECT_EQ(LayoutFaults(*this, checksEnglish, sitesOwn), "") << "reserved in the next betting time";
            Push(10030, Hex("00"));
            // Every seat's result and ribbon, the banker's too, lies on the cloth a clear space from the rail's gold
            // edge, and so under the top bar, at every shape of screen.
            EXPECT_EQ(OffTheCloth(seats, {"winLoseAmount", "winnerSign"}), "") << "at the result";
            // A player banker's, under the rail's top edge, stands well clear of its gold line.
            if (hasBanker) {
                EXPECT_EQ(OffTheCloth(1, {"winLoseAmount", "winnerSign"}, 8), "") << "the banker's result";
            }
            // The head of the table: every seat's amount and ribbon, a player banker's and the top seats' with each
            // amount in turn, keeps a clear space from the hands' titles and points, and the closed cards in the
            // middle from a player banker's plate and the areas, at every shape of screen.
            for (int turn = 1; turn <= 3; ++turn) {
                for (int seat = 0; seat < seats; ++seat) {
                    const Decimal amount = amounts[(seat + (hasBanker ? 1 : 0) + turn) % 3];
                    Push(10037, Packets::ScoringResultPacket{seat, amount});
                }
                for (const QSize screen : {QSize(800, 360), QSize(1024, 768), QSize(1280, 720)}) {
                    Resize(screen);
                    EXPECT_EQ(HeadCrowding(*this, seats, hasBanker), "")
                        << "results in turn " << turn << " at " << screen.width() << "x" << screen.height();
                }
            }
            Resize({1280, 720});
            // The shoe, and the last round's black card standing in it, on the felt clear of the hands and the banker.
            Push(10026);
            ASSERT_TRUE(IsShown("blackCard"));
            // Beside a player banker the shoe keeps as clear of the banker's crown as of the Player hand's points.
            EXPECT_EQ(CrowdingOf(*this, "cardSource", 6), "");
            if (hasBanker) {
                EXPECT_EQ(CrowdingOf(*this, "cardSource", 12, true), "") << "the shoe itself, by the banker";
            }
            EXPECT_EQ(CrowdingOf(*this, "blackCard", 6), "");
            // Large enough to read as a shoe beside the hands' cards, in both rooms.
            const QRect shoe = OpaqueOf(*Find("cardSource/shoeArt").Item());
            EXPECT_GE(shoe.width(), 52) << "the shoe's width";
            EXPECT_GE(shoe.height(), 33) << "the shoe's height";
            Screenshot(QString("baccarat/results-%1-%2").arg(code).arg(seats));
            const std::vector<Node> waiting = FindAllVisible("ClosedCard");
            EXPECT_EQ(waiting.size(), 2) << "two closed cards wait at the head";
            // They wait by the shoe at the head, beside a player banker one each side of its plate, apart from it, so
            // that the room between the hands stays free for the winner.
            for (const Node& card : waiting) {
                EXPECT_GE(Gap(OnCanvas(card), OnCanvas(Find("cardSource"))), 6) << "by the shoe";
                if (hasBanker) {
                    EXPECT_GE(Gap(OnCanvas(card), OnCanvas(Find("seat0/profile"))), 12) << "beside the banker";
                }
                EXPECT_LT(CanvasRect(*card.Item()).bottom(), CanvasRect(*Find("winObject0").Item()).top())
                    << "above the winner's place";
            }
            if (hasBanker) {
                // The banker's result stands between the top bar's buttons and the crown, a clear space from each,
                // however wide its amount, at every shape of screen.
                for (const QSize screen : {QSize(800, 360), QSize(1024, 768), QSize(1280, 720)}) {
                    Resize(screen);
                    const double unit = CanvasRect(*Find("topBar").Item()).width() / 1280;
                    const QRectF crown = CanvasRect(*Find("seat0/dealerSign").Item());
                    // What the bar draws: its buttons and lines, not the band that it keeps free.
                    QRectF bar;
                    for (QQuickItem* part : Descendants(*Find("topBar").Item())) {
                        if (CanBeSeen(*part) && part->flags().testFlag(QQuickItem::ItemHasContents))
                            bar |= CanvasRect(*part);
                    }
                    for (const char* part : {"seat0/winLoseAmount", "seat0/winnerSign"}) {
                        if (!IsShown(part))
                            continue;
                        const QRectF drawn = CanvasRect(*Find(part).Item());
                        EXPECT_GE((drawn.top() - bar.bottom()) / unit, 12) << part << " under the top bar";
                        EXPECT_GE(Gap(drawn, crown) / unit, 8) << part << " by the crown at " << screen.width();
                    }
                }
            }
            for (int seat = 0; seat < seats; ++seat) {
                const QRectF plate = OnCanvas(Find(QString("seat%1/profile").arg(seat)));
                for (int below = 0; below < seats; ++below) {
                    const QRectF next = OnCanvas(Find(QString("seat%1/profile").arg(below)));
                    if (below != seat && std::abs(next.center().x() - plate.center().x()) < 1 &&
                        next.center().y() < plate.center().y()) {
                        // The picture's ring lies 4 inside the top of its plate's place.
                        EXPECT_GE(plate.top() - next.bottom() + 4, 3) << "seat " << seat << " touches seat " << below;
                    }
                }
            }
            // A winner's sign is the family's gold ribbon in its short form, the round's wreath where the word stands,
            // as at Poker Dealer: not the jackpot's trophy.
            for (const Node& sign : FindAllVisible("winnerSign")) {
                QStringList drawn;
                for (QQuickItem* part : Descendants(*sign.Item())) {
                    const bool blank = part->inherits("QQuickText") && part->property("text").toString().isEmpty();
                    if (!CanBeSeen(*part) || !part->flags().testFlag(QQuickItem::ItemHasContents) || blank)
                        continue;
                    const QVariant name = part->property("name");
                    drawn << (name.isValid() ? name.toString() : QString(part->metaObject()->className()));
                }
                EXPECT_EQ(drawn.join(", ").toStdString(), "effects/ribbon, icons/laurel");
            }
            for (int seat = 0; seat < seats; ++seat) {
                const QString at = QString("seat%1/").arg(seat);
                if (IsShown(at + "winnerSign")) {
                    EXPECT_GE(Gap(OnCanvas(Find(at + "winnerSign")), OnCanvas(Find(at + "profilePicture"))), 6)
                        << "seat " << seat << "'s ribbon against its picture";
                    for (const char* area :
                         {"playerPairArea", "playerArea", "tieArea", "bankerArea", "bankerPairArea", "historyPanel"})
                        EXPECT_GE(Gap(OnCanvas(Find(at + "winnerSign")), OnCanvas(Find(area))), 12)
                            << "seat " << seat << "'s ribbon against the " << area;
                    // Every seat's ribbon stands by one rule: level with its amount, beside it towards the middle of
                    // the table; a side seat's stays off the plate, or it covers the name.
                    const QRectF ribbon = OnCanvas(Find(at + "winnerSign"));
                    const QRectF amount = OnCanvas(Find(at + "winLoseAmount"));
                    const double middle = OnCanvas(Find("background")).center().x();
                    const double inward = (hasBanker && seat == 0) || amount.center().x() < middle ? 1 : -1;
                    EXPECT_NEAR(ribbon.center().y(), amount.center().y(), 1) << "seat " << seat << "'s ribbon";
                    EXPECT_GT(inward * (ribbon.center().x() - amount.center().x()), amount.width() / 2)
                        << "seat " << seat << "'s ribbon beside its amount";
                    if (!hasBanker || seat != 0) {
                        EXPECT_GE(Gap(ribbon, OnCanvas(Find(at + "profile"))), 8)
                            << "seat " << seat << "'s ribbon against its plate";
                    }
                }
                const QPointF result = OnCanvas(Find(QString("seat%1/winLoseAmount").arg(seat))).center();
                const auto distanceTo = [&](int other) {
                    const QPointF plate = OnCanvas(Find(QString("seat%1/profile").arg(other))).center();
                    return std::hypot(plate.x() - result.x(), plate.y() - result.y());
                };
                for (int other = 0; other < seats; ++other) {
                    if (other != seat) {
                        EXPECT_LT(distanceTo(seat), distanceTo(other)) << "seat " << seat << "'s result, by " << other;
                    }
                }
            }
        }
    }
}

/// In one language each of the three whose texts are longest or drawn in other fonts.
struct BaccaratResultColumns : BaccaratTable, testing::WithParamInterface<const char*> {};

/// At the result, the side seats' results in a column stand plainly apart, each by its own seat and not as one group
/// with the next: in both rooms, at every shape of screen, with the player at the top, a middle or the bottom of a
/// side, or watching.
TEST_P(BaccaratResultColumns, EachSideSeatsResultStandsPlainlyApartFromTheNextOnesByItsOwnSeat) {
    Localization::Instance().SetLanguage(GetParam());
    const QStringList others{"Bob", "Cai", "Dee", "Eve", "Fay", "Gus", "Hal", "Ivo", "Jon"};
    for (const GameType game : {GameType::Baccarat, GameType::BaccaratDealer}) {
        const int seats = game == GameType::BaccaratDealer ? 9 : 8;
        for (const int own : {-1, 1, 4, 7}) {
            SCOPED_TRACE(testing::Message() << seats << " seats, the player at " << own);
            Join(game);
            for (int seat = 0; seat < seats; ++seat)
                Seat(seat, seat == own ? QString("Ann") : others[seat], 1'250'300'000);
            Push(10030, Hex("01"));
            Push(10030, Hex("00"));
            StartAndDeal(false);
            Pass(9s);
            const std::array<Decimal, 3> amounts{-25'000'000, 12'345'678, 2'850};
            for (int seat = 0; seat < seats; ++seat)
                Push(10037, Packets::ScoringResultPacket{seat, amounts[seat % 3]});
            Pass(0.5s);
            QQuickItem& all = *Find("seat0").Parent().Item();
            for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
                Resize(screen);
                const double unit = CanvasRect(*Find("topBar").Item()).width() / 1280;
                std::vector<std::pair<int, QRectF>> results;
                for (int seat = seats == 9 ? 1 : 0; seat < seats; ++seat) {
                    const QString at = QString("seat%1/").arg(seat);
                    ASSERT_TRUE(IsShown(at + "winLoseAmount")) << "seat " << seat;
                    QRectF box = CanvasRect(*Find(at + "winLoseAmount").Item());
                    if (IsShown(at + "winnerSign"))
                        box |= CanvasRect(*Find(at + "winnerSign").Item());
                    results.emplace_back(seat, box);
                    EXPECT_EQ(AwayFromItsSeat(all, box, QString("seat%1").arg(seat), 12), "")
                        << "seat " << seat << "'s result at " << screen.width();
                }
                for (const auto& [seat, box] : results) {
                    for (const auto& [other, next] : results) {
                        const bool inOneColumn = box.left() < next.right() && next.left() < box.right();
                        if (other > seat && inOneColumn) {
                            EXPECT_GE(Gap(box, next) / unit, 40)
                                << "the results of " << seat << " and " << other << " at " << screen.width();
                        }
                    }
                }
            }
            Resize({1280, 720});
            if (own == 1)
                Screenshot(QString("baccarat/result-columns-%1-%2").arg(GetParam()).arg(seats));
            Push(10044);
            Pass(7s);
        }
    }
    Localization::Instance().SetLanguage("EN");
}
/// While the bets are taken, the challenges of a side's seats stand in one line, each as far from its plate as the
/// others: in both rooms, at every shape of screen, with the player at the top, a middle or the bottom of a side.
TEST_P(BaccaratResultColumns, EachSidesChallengesStandInOneLineAtTheBetting) {
    Localization::Instance().SetLanguage(GetParam());
    for (const GameType game : {GameType::Baccarat, GameType::BaccaratDealer}) {
        const int seats = game == GameType::BaccaratDealer ? 9 : 8;
        for (const int own : {1, 4, 7}) {
            SCOPED_TRACE(testing::Message() << seats << " seats, the player at " << own);
            Join(game);
            for (int seat = 0; seat < seats; ++seat)
                Seat(seat, seat == own ? QString("Ann") : QString("Guest %1").arg(seat));
            Push(10030, Hex("01"));
            CountDown(20, 18);
            for (const QSize screen : LayoutScreens) {
                Resize(screen);
                const double unit = CanvasRect(*Find("topBar").Item()).width() / 1280;
                const double middle = CanvasRect(*Find("background").Item()).center().x();
                // The edge by its plate of each side's challenges: the left side's face the felt with their left.
                std::map<bool, std::vector<std::pair<int, double>>> sides;
                for (int seat = seats == 9 ? 1 : 0; seat < seats; ++seat) {
                    const QString at = QString("seat%1/").arg(seat);
                    if (seat == own || !IsShown(at + "challengeButton"))
                        continue;
                    const QRectF button = CanvasRect(*Find(at + "challengeButton").Item());
                    const bool left = button.center().x() < middle;
                    sides[left].emplace_back(seat, left ? button.left() : button.right());
                }
                EXPECT_EQ(sides[true].size() + sides[false].size(), 7U) << "challenges shown at " << screen.width();
                for (const auto& [left, line] : sides) {
                    for (const auto& [seat, edge] : line) {
                        EXPECT_NEAR(edge / unit, line.front().second / unit, 1)
                            << "seat " << seat << "'s challenge against seat " << line.front().first << "'s, "
                            << (left ? "left" : "right") << " side at " << screen.width() << "x" << screen.height();
                    }
                }
            }
            Resize({1280, 720});
        }
    }
    Localization::Instance().SetLanguage("EN");
}
INSTANTIATE_TEST_SUITE_P(, BaccaratResultColumns, testing::Values("PT", "CN", "TH"));

/// Four seats down each side fit between the top bar and the bottom band, at every shape of screen: each seat, its
/// picture, name and balance, keeps apart from both bars and from the seats above and below it.
TEST_F(BaccaratTable, EverySeatStandsBetweenTheBarsApartFromItsNeighbours) {
    for (const GameType game : {GameType::Baccarat, GameType::BaccaratDealer}) {
        const int seats = game == GameType::BaccaratDealer ? 9 : 8;
        Join(game, "global", {{"a", "1000"}, {"b", "50000"}, {"c", "500000"}});
        for (int seat = 0; seat < seats; ++seat)
            Seat(seat, seat == 2 ? "Ann" : "Nguyễn Thị Minh Khai", 1'250'300'000);
        for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
            SCOPED_TRACE(seats * 10000 + screen.width());
            Resize(screen);
            const QRectF top = CanvasRect(*Find("topBar").Item());
            const QRectF bottom = CanvasRect(*Find("bottomBand").Item());
            // In the canvas's units, whose width the top bar spans.
            const double apart = 8 * top.width() / 1280;
            std::vector<QRectF> plates;
            for (int seat = 0; seat < seats; ++seat) {
                const QRectF plate = CanvasRect(*Find(QString("seat%1/profile").arg(seat)).Item());
                EXPECT_GE(plate.top() - top.bottom(), apart) << seat << " under the top bar";
                EXPECT_GE(bottom.top() - plate.bottom(), apart) << seat << " in the bottom band";
                for (std::size_t other = 0; other < plates.size(); ++other)
                    EXPECT_GE(Gap(plate, plates[other]), apart) << seat << " against " << other;
                plates.push_back(plate);
            }
        }
        Resize({1280, 720});
    }
}

/// Seats taken from the first on, as a server fills a room, stand on both sides by turns, each side from the top down,
/// so that no side of the table stands empty beside a full one.
TEST_F(BaccaratTable, SeatsTakenInOrderFillBothSidesByTurnsFromTheTop) {
    for (const GameType game : {GameType::Baccarat, GameType::BaccaratDealer}) {
        const bool hasBanker = game == GameType::BaccaratDealer;
        SCOPED_TRACE(hasBanker ? "with a banker" : "without a banker");
        Join(game, "global", {{"a", "1000"}, {"b", "50000"}, {"c", "500000"}});
        std::vector<QRectF> left;
        std::vector<QRectF> right;
        for (int seat = hasBanker ? 1 : 0; seat < (hasBanker ? 9 : 8); ++seat) {
            Seat(seat, QString("P%1").arg(seat));
            const QRectF plate = CanvasRect(*Find(QString("seat%1/profile").arg(seat)).Item());
            std::vector<QRectF>& side = plate.center().x() < 640 ? left : right;
            for (const QRectF& above : side)
                EXPECT_GT(plate.top(), above.bottom()) << "seat " << seat << " below the seats before it";
            side.push_back(plate);
            EXPECT_LE(std::abs(int(left.size()) - int(right.size())), 1) << "after seat " << seat;
        }
        EXPECT_EQ(left.size() + right.size(), 8);
    }
}

/// Every seat whose hand OPEN_CARD turns up shows it at once, each in a place of its own that reads as its seat's: the
/// seat's own cards, large enough to read, drawn back hand over middle over front with every card's corner in sight,
/// over no other hand, nearer that seat than any other, and clear of every area's title, total and odds, every seat,
/// the hands' titles, the shoe and the closed cards in the middle; and at the result, which comes while the hands lie
/// open, clear of every seat's amount and ribbon, in the languages whose texts are longest or drawn in other fonts.
TEST_F(BaccaratTable, EachRevealedHandOfThirteenLiesByItsOwnSeatCoveringNoAreaSeatTitleOrResult) {
    const std::pair<const char*, GameType> cases[] = {{"PT", GameType::Baccarat},
                                                      {"CN", GameType::BaccaratDealer},
                                                      {"TH", GameType::Baccarat},
                                                      {"PT", GameType::BaccaratDealer}};
    for (const auto& [code, game] : cases) {
        Localization::Instance().SetLanguage(code);
        const int seats = game == GameType::BaccaratDealer ? 9 : 8;
        SCOPED_TRACE(std::string(code) + " " + std::to_string(seats));
        Join(game, "global", {{"a", "1000"}, {"b", "50000"}, {"c", "500000"}});
        Push(10030, Hex("01"));
        Pass(1s);
        Push(10030, Hex("00"));
        StartAndDeal(false);
        Pass(2s);
        // Thirteen cards of its own for each seat, from a card of its own on, so that a hand shows whose it is.
        std::vector<TableController::Cards> dealt(seats);
        for (int seat = 0; seat < seats; ++seat) {
            QStringList codes;
            for (int card = 0; card < 13; ++card) {
                dealt[seat].push_back({(seat * 5 + card) % 52});
                codes.append(QString::number(dealt[seat].back().rankInNumber));
            }
            std::ranges::sort(dealt[seat], {}, &TableController::Card::rankInNumber);
            Seat(seat, "Nguyễn Thị Minh Khai", 1'250'300'000);
            Push(10032, Packets::Int32DoubleStringPacket{seat, codes.join(' '), "HIGH,PAIR,FLUSH"});
        }
        Push(10033);
        Pass(3s);
        ASSERT_EQ(FindAllVisible("openCard").size(), 13 * seats);
        for (int seat = 0; seat < seats; ++seat)
            EXPECT_EQ(HandDrawingFaults(*this, seat), "") << "seat " << seat << "'s hand as it is drawn";
        // Losses, wide wins and a win narrower than its ribbon.
        const std::array<Decimal, 3> amounts{-25'000'000, 12'345'678, 2'850};
        for (int seat = 0; seat < seats; ++seat)
            Push(10037, Packets::ScoringResultPacket{seat, amounts[seat % 3]});
        Pass(0.5s);
        ASSERT_FALSE(FindAllVisible("winnerSign").empty());
        EXPECT_EQ(LayoutFaults(*this, std::string(code) != "PT", {"Bali", "PLAYER", "BANKER", "TIE"}), "")
            << "at the result";
        // Every seat's result, ribbon and cards lie on the cloth clear of the rail's gold edge, the bottom seats'
        // too, where the rail curves in by them. A top seat's result and ribbon stand beside its picture, over the
        // rail's curve, since its hand takes the cloth beside its plate and above that the cloth curves away.
        std::vector<std::pair<QString, QQuickItem*>> onCloth;
        for (int seat = 0; seat < seats; ++seat) {
            for (const char* part : {"winLoseAmount", "winnerSign"}) {
                const QString path = QString("seat%1/%2").arg(seat).arg(part);
                if (IsShown(path) && !Find(QString("seat%1").arg(seat)).Get("atTop").toBool())
                    onCloth.emplace_back(path, Find(path).Item());
            }
            for (const Node& card : FindAllVisible(QString("seat%1/openCard").arg(seat)))
                onCloth.emplace_back(QString("seat%1's card").arg(seat), card.Item());
        }
        EXPECT_EQ(OffTheCloth(onCloth, 3), "") << "the hands of thirteen and their results";
        for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
            Resize(screen);
            SCOPED_TRACE(screen.width());
            std::vector<QPointF> seatCentres;
            std::vector<std::pair<QString, QRectF>> kept;
            for (int seat = 0; seat < seats; ++seat) {
                const QRectF profile = OnCanvas(Find(QString("seat%1/profile").arg(seat)));
                seatCentres.push_back(profile.center());
                kept.emplace_back(QString("seat%1").arg(seat), profile);
            }
            for (const char* name : {"areaTitle", "areaOdds", "titleBadge", "ClosedCard", "totalPlayerBet",
                                     "totalTieBet", "totalBankerBet", "topBar", "winLoseAmount", "winnerSign"}) {
                for (const Node& node : FindAllVisible(name))
                    kept.emplace_back(name, OnCanvas(node));
            }
            kept.emplace_back("the shoe", OnCanvas(Find("cardSource")));
            std::vector<QRectF> hands(seats);
            for (int seat = 0; seat < seats; ++seat) {
                const QString path = QString("seat%1/openCard").arg(seat);
                TableController::Cards shown = CardsOnScreen(*this, path);
                std::ranges::sort(shown, {}, &TableController::Card::rankInNumber);
                EXPECT_EQ(shown, dealt[seat]) << "seat " << seat << "'s own cards";
                for (const Node& card : FindAllVisible(path)) {
                    const QRectF place = OnCanvas(card);
                    EXPECT_GE(place.width(), 34) << "a card of seat " << seat << " to read";
                    hands[seat] = hands[seat].united(place);
                    for (const auto& [name, other] : kept)
                        EXPECT_FALSE(place.intersects(other))
                            << "seat " << seat << "'s hand over " << name.toStdString();
                }
            }
            // Every hand keeps a clear space from the areas below it, so that none reads as lying on them, and every
            // result and ribbon too.
            for (const char* area : {"playerPairArea", "playerArea", "tieArea", "bankerArea", "bankerPairArea"}) {
                const double unit = OnCanvas(Find("topBar")).width() / 1280;
                for (int seat = 0; seat < seats; ++seat) {
                    EXPECT_GE(Gap(hands[seat], OnCanvas(Find(area))) / unit, 8)
                        << "seat " << seat << "'s hand by " << area;
                    for (const char* part : {"winLoseAmount", "winnerSign"}) {
                        const QString path = QString("seat%1/%2").arg(seat).arg(part);
                        if (IsShown(path)) {
                            EXPECT_GE(Gap(OnCanvas(Find(path)), OnCanvas(Find(area))) / unit, 4)
                                << path.toStdString() << " by " << area;
                        }
                    }
                }
            }
            // A player banker's cards lie where the Player hand lies, which the reveal cleared: no hand's title
            // stands over them, so that they read as the banker's.
            if (seats == 9) {
                for (const Node& title : FindAllVisible("titleBadge")) {
                    const QRectF badge = OnCanvas(title);
                    EXPECT_FALSE(badge.left() < hands[0].right() && badge.right() > hands[0].left() &&
                                 badge.center().y() > hands[0].center().y())
                        << "a hand's title over the banker's cards: "
                        << title.Item()->property("text").toString().toStdString();
                }
            }
            // Each result and ribbon stands a clear space from every other seat's plate and from the history, so
            // that the bottom seat's, between the rail and the seat above, does not read as crowded: the ribbon as
            // far from the history as beside a hand's result, where no hand lies open.
            const QRectF history = OnCanvas(Find("beadRoad"));
            const double unit = OnCanvas(Find("topBar")).width() / 1280;
            for (int seat = 0; seat < seats; ++seat) {
                for (const char* part : {"winLoseAmount", "winnerSign"}) {
                    const QString path = QString("seat%1/%2").arg(seat).arg(part);
                    if (!IsShown(path))
                        continue;
                    const QRectF result = OnCanvas(Find(path));
                    EXPECT_GE(Gap(result, history) / unit, std::string(part) == "winnerSign" ? 12 : 4)
                        << path.toStdString() << " by the history";
                    for (int other = 0; other < seats; ++other) {
                        if (other != seat) {
                            EXPECT_GE(Gap(result, kept[static_cast<std::size_t>(other)].second), 4)
                                << path.toStdString() << " by seat " << other << "'s plate";
                        }
                    }
                }
            }
            // Each result stands as near its own plate as every other seat's stands to its own: beside it, or
            // reaching into its corner beside the picture.
            for (int seat = 0; seat < seats; ++seat) {
                const QRectF result = OnCanvas(Find(QString("seat%1/winLoseAmount").arg(seat)));
                EXPECT_LE(Gap(result, kept[static_cast<std::size_t>(seat)].second) / unit, 6)
                    << "seat " << seat << "'s result from its plate";
                EXPECT_FALSE(result.intersects(OnCanvas(Find("topBar")))) << "seat " << seat << "'s result";
            }
            // A hand reads as its seat's by itself, and so with the result just above it: each lies plainly nearer
            // its own plate than any other, by a tenth of the distance at least.
            for (int seat = 0; seat < seats; ++seat) {
                const QRectF handAndResult =
                    hands[seat].united(OnCanvas(Find(QString("seat%1/winLoseAmount").arg(seat))));
                for (int other = 0; other < seats; ++other) {
                    if (other == seat)
                        continue;
                    EXPECT_FALSE(hands[seat].intersects(hands[other]))
                        << "seat " << seat << "'s hand over " << other << "'s";
                    EXPECT_LT(QLineF(handAndResult.center(), seatCentres[seat]).length(),
                              QLineF(handAndResult.center(), seatCentres[other]).length())
                        << "seat " << seat << "'s hand and result nearer seat " << other;
                    const double own = QLineF(hands[seat].center(), seatCentres[seat]).length() / unit;
                    const double theirs = QLineF(hands[seat].center(), seatCentres[other]).length() / unit;
                    EXPECT_LT(own * 1.1, theirs) << "seat " << seat << "'s hand, " << own << " from its plate and "
                                                 << theirs << " from seat " << other << "'s";
                }
            }
        }
        Resize({1280, 720});
        Screenshot(QString("baccarat/thirteen-%1-%2").arg(code).arg(seats));
    }
    Localization::Instance().SetLanguage("EN");
}

TEST_F(BaccaratTable, TheHistoryBoardFollowsAWholeShoe) {
    Join();
    const QStringList codes{"P", "B", "T", "PP", "BP", "B"};
    QStringList shoe;
    for (int round = 0; round < 72; ++round) {
        shoe.append(codes[round % codes.size()]);
        if (round == 30)
            shoe.append("X");
        Push(10035, shoe.join(u' '));
    }
    Push(10035, shoe.join(u' '));
    EXPECT_EQ(FindAllVisible("playerBead").size(), 24);
    EXPECT_EQ(FindAllVisible("bankerBead").size(), 36);
    EXPECT_EQ(FindAllVisible("tieBead").size(), 12);
    EXPECT_EQ(Text("totalPlayerWinText") + Text("totalBankerWinText") + Text("totalTieWinText"),
              "PLAYER 24BANKER 36TIE 12");
    const std::vector<Node> letters = FindAllVisible("beadLetter");
    ASSERT_EQ(letters.size(), 72);
    for (const Node& letter : letters)
        EXPECT_GE(letter.Get("font").value<QFont>().pixelSize(), 20) << "a bead's letter is legible";
    EXPECT_TRUE(OnCanvas(Find("beadRoad")).contains(OnCanvas(Find("beadRoadParent").Children().back())))
        << "the latest bead is in sight";
    Push(10036, "BP");
    EXPECT_TRUE(IsShown("winObject3"));
    Push(10036, "X");
    Screenshot("baccarat/whole-shoe");
    Pass(5.1s);
    EXPECT_FALSE(IsShown("winObject3"));

    Push(10026);
    EXPECT_TRUE(IsShown("blackCard") && IsShown("lastRoundBanner"));
    EXPECT_EQ(BlackCardFaults(*this), "");
    // A round's winner and the shoe's last round, announced together, stand side by side below the history.
    Push(10036, "B");
    for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
        Resize(screen);
        const QRectF board = OnCanvas(Find("beadRoad"));
        const QRectF lastRound = OnCanvas(Find("lastRoundBanner"));
        const QRectF win = OnCanvas(Find("winObject2"));
        EXPECT_FALSE(lastRound.intersects(board) || win.intersects(board)) << "on the history at " << screen.width();
        EXPECT_FALSE(lastRound.intersects(win)) << screen.width();
        // Apart from the areas above it and from the bottom band below.
        const QRectF panel = CanvasRect(*Find("beadRoad").Item());
        const QRectF band = CanvasRect(*Find("bottomBand").Item());
        const double unit = band.width() / 1280;
        EXPECT_GE((band.top() - panel.bottom()) / unit, 6) << screen.width();
        EXPECT_GE((panel.top() - CanvasRect(*Find("playerArea").Item()).bottom()) / unit, 4) << screen.width();
        EXPECT_FALSE(CanvasRect(*Find("winObject2/rays").Item()).intersects(panel))
            << "the win's rays over the beads at " << screen.width();
    }
    EXPECT_EQ(LayoutFaults(*this, false), "");
    EXPECT_EQ(ShoeBannerFaults(*this, "lastRoundBanner", false), "");
    Screenshot("baccarat/shoe-banners");
    Push(10035, "B");
    EXPECT_EQ(FindAllVisible("bankerBead").size() + FindAllVisible("playerBead").size(), 1);
    EXPECT_TRUE(IsShown("newRoundBanner"));
    EXPECT_FALSE(OnCanvas(Find("newRoundBanner")).intersects(OnCanvas(Find("beadRoad"))));
    Push(10030, Hex("01"));
    EXPECT_FALSE(IsShown("blackCard"));
    Push(10035, "");
    EXPECT_TRUE(FindAllVisible("bankerBead").empty()) << "an empty shoe leaves no bead";
    Tap("beadRoadButton");
    EXPECT_FALSE(IsShown("beadRoad"));
}

/// The board is one even surface: nothing of the felt under it, such as the cloth's gold edge, shows through between
/// the counters and the button, in either room.
TEST_F(BaccaratTable, NothingOfTheFeltShowsThroughTheHistoryBoard) {
    for (const GameType game : {GameType::Baccarat, GameType::BaccaratDealer}) {
        Join(game);
        const QImage shot = Grab({1280, 720}, "history board");
        const auto place = [this](const char* path) { return CanvasRect(*Find(path).Item()); };
        const QRectF board = place("beadRoad");
        // Where the beads begin, right of the counters, to the button.
        const double left = place("beadRoadParent").left();
        // The button's shadow reaches a little beyond its box.
        const QRectF empty(left, board.top() + 6, place("beadRoadButton").left() - 16 - left, board.height() - 12);
        const QColor first = shot.pixelColor(empty.topLeft().toPoint());
        int uneven = 0;
        for (int y = int(empty.top()); y < int(empty.bottom()); ++y) {
            for (int x = int(empty.left()); x < int(empty.right()); x += 4) {
                const QColor here = shot.pixelColor(x, y);
                uneven += std::max({std::abs(here.red() - first.red()), std::abs(here.green() - first.green()),
                                    std::abs(here.blue() - first.blue())}) > 3;
            }
        }
        EXPECT_EQ(uneven, 0) << "points of the board's empty part that differ from its colour, "
                             << (game == GameType::Baccarat ? "player room" : "dealer room");
    }
}

struct BaccaratBoxes : BaccaratTable, testing::WithParamInterface<const char*> {};

// Every rounded box of both rooms, the hands' titles, the history board, the seats' plates and the chip bar's, is
// drawn whole over the cloth at each shape of screen, seated and watching, through the bets and with the hands open:
// no point inside one shows the cloth under it. At 1024 x 768, whose scale puts a box's edges between pixels, boxes
// drawn in pieces once let a column of the cloth through the Player title and down the history board's left end.
TEST_P(BaccaratBoxes, AreDrawnWholeOverTheCloth) {
    Localization::Instance().SetLanguage(GetParam());
    struct Case {
        GameType Game;
        // The player's seat, or none to watch.
        std::optional<int> Mine;
    };
    for (const auto& [game, mine] :
         {Case{GameType::Baccarat, 2}, Case{GameType::Baccarat, std::nullopt}, Case{GameType::BaccaratDealer, 0},
          Case{GameType::BaccaratDealer, 5}, Case{GameType::BaccaratDealer, std::nullopt}}) {
        const int seats = game == GameType::BaccaratDealer ? 9 : 8;
        SCOPED_TRACE(std::string(game == GameType::Baccarat ? "player room" : "dealer room") + ", seated at " +
                     (mine ? std::to_string(*mine) : std::string("none")));
        Join(game);
        for (int seat = 0; seat < seats; ++seat)
            Seat(seat, seat == mine ? "Ann" : QString("Guest %1").arg(seat));
        Push(10035, "P B T B");
        for (const char* moment : {"betting", "hands open"}) {
            if (std::string(moment) == "betting") {
                Push(10030, Hex("01"));
                CountDown(20, 18);
            } else {
                Push(10030, Hex("00"));
                StartAndDeal(false);
                Pass(2s);
            }
            for (const QSize screen : LayoutScreens) {
                const QImage shot = Grab(screen, moment);
                const QImage cloth = ClothOf(*Find("background").Item());
                EXPECT_EQ(ClothThroughBoxes(*Find("topBar").Item()->window()->contentItem(), shot, cloth)
                              .join(u'\n')
                              .toStdString(),
                          "")
                    << moment << " at " << screen.width() << "x" << screen.height();
            }
        }
    }
    Localization::Instance().SetLanguage("EN");
}

INSTANTIATE_TEST_SUITE_P(, BaccaratBoxes, testing::Values("PT", "CN", "TH"));

/// Where a bead's letter draws, on the screen: the box of its white points inside the bead's ring.
QRect InkOf(const QImage& shot, const QRectF& bead) {
    QRect ink;
    const QPointF centre = bead.center();
    const double inside = bead.width() / 2 - 3;
    for (int y = int(bead.top()); y <= int(bead.bottom()); ++y) {
        for (int x = int(bead.left()); x <= int(bead.right()); ++x) {
            const QColor point = shot.pixelColor(x, y);
            if (std::hypot(x + 0.5 - centre.x(), y + 0.5 - centre.y()) < inside &&
                std::min({point.red(), point.green(), point.blue()}) > 200)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

/// A bead bears its side's initial in the player's language, as large as its circle allows: its ink at least as high as
/// the smallest text, an eighth of the circle free at each side, a margin above and below. The beads keep a clear space
/// from the counters and from the board's edges.
TEST_F(BaccaratTable, TheBeadsLettersAreInThePlayersLanguageAndFitTheirCircles) {
    struct Case {
        const char* Code;
        QString Letters;
        // The least height of each letter's ink on the canvas, which scales as a whole: every initial, even a Thai
        // one, which is as high as a small letter, stands at least as high as the smallest text; capitals and the
        // Chinese characters taller.
        int Least;
    };
    // Each language's initials of its own words for Player, Banker and Tie; Vietnamese's Cái keeps two letters apart
    // from Con.
    const Case cases[] = {{"EN", "P B T", 24}, {"CN", "闲 庄 和", 30}, {"TH", "ผ จ ส", 20},
                          {"PT", "J B E", 24}, {"ID", "P B S", 24},    {"VN", "C Cá H", 24}};
    for (const Case& language : cases) {
        SCOPED_TRACE(language.Code);
        Localization::Instance().SetLanguage(language.Code);
        Join();
        Push(10035, "P B T");
        const QImage shot = Grab({1280, 720}, "beads");
        QStringList shown;
        for (const Node& letter : FindAllVisible("beadLetter")) {
            const QString text = letter.Get("text").toString();
            shown.append(text);
            EXPECT_GE(letter.Get("font").value<QFont>().pixelSize(), 20);
            const QRectF bead = CanvasRect(*letter.Parent().Item());
            const QRect ink = InkOf(shot, bead);
            EXPECT_GE(ink.left() - bead.left(), bead.width() / 8.0 - 1) << text.toStdString();
            EXPECT_GE(bead.right() - ink.right(), bead.width() / 8.0 - 1) << text.toStdString();
            EXPECT_GE(ink.top() - bead.top(), 3) << text.toStdString();
            EXPECT_GE(bead.bottom() - ink.bottom(), 3) << text.toStdString();
            EXPECT_GE(ink.height(), language.Least) << text.toStdString() << " is smaller than its bead allows";
        }
        EXPECT_EQ(shown.join(u' '), language.Letters);
        const QRectF board = CanvasRect(*Find("beadRoad").Item());
        const QRectF first = CanvasRect(*Find("beadRoadParent").Children().front().Item());
        EXPECT_GE(first.left() - CanvasRect(*Find("totalPlayerWinText").Parent().Item()).right(), 12);
        EXPECT_GE(first.top() - board.top(), 6) << "the top row by the board's edge";
        Screenshot(QString("baccarat/bead-letters-%1").arg(language.Code));
    }
    Localization::Instance().SetLanguage("EN");
}

TEST_F(BaccaratTable, TheBeadRoadAddsOnlyWhatIsNewInTheOrderPlayed) {
    Join();
    struct Step {
        const char* History;
        const char* Beads;
        const char* Counters;
        bool NewShoe;
    };
    const Step steps[] = {{"", "", "PLAYER 0BANKER 0TIE 0", false},
                          {"P B T PP", "P B T P", "PLAYER 2BANKER 1TIE 1", false},
                          {"P B T PP B", "P B T P B", "PLAYER 2BANKER 2TIE 1", false},
                          {"P B T PP B", "P B T P B", "PLAYER 2BANKER 2TIE 1", false},
                          {"B", "B", "PLAYER 0BANKER 1TIE 0", true},
                          // The new shoe's banner still shows.
                          {"B P", "B P", "PLAYER 1BANKER 1TIE 0", true}};
    // Each column fills from the top row down, so the first bead stands in one place however few follow it.
    std::optional<double> firstRow;
    for (const Step& step : steps) {
        Push(10035, QString(step.History));
        QStringList beads;
        for (const Node& bead : Find("beadRoadParent").Children())
            beads.append(bead.Name().left(1).toUpper());
        EXPECT_EQ(beads.join(u' '), step.Beads) << step.History;
        if (!beads.isEmpty()) {
            const double top = OnCanvas(Find("beadRoadParent").Children().front()).top();
            EXPECT_NEAR(top, firstRow.value_or(top), 0.5) << "the first bead's row after " << step.History;
            firstRow = firstRow.value_or(top);
        }
        EXPECT_EQ(Text("totalPlayerWinText") + Text("totalBankerWinText") + Text("totalTieWinText"),
                  QString(step.Counters))
            << step.History;
        EXPECT_EQ(IsShown("newRoundBanner"), step.NewShoe) << step.History;
    }
    Pass(5.1s);
    EXPECT_FALSE(IsShown("newRoundBanner")) << "the new shoe's banner shows for 5 s";

    // Two results of one side within 5 s show one banner, which the first one's end hides.
    Push(10036, "B");
    Pass(3s);
    Push(10036, "B");
    EXPECT_TRUE(IsShown("winObject2"));
    Pass(2.1s);
    EXPECT_FALSE(IsShown("winObject2"));
}

TEST_F(BaccaratTable, ABadMessageChangesNothing) {
    SitAndOpenBetting();
    Tap("playerArea");
    Push(10014, Hex("0004 '4 17' 0003 '8 9' 00000007 00000007"));
    const QStringList before = VisibleTexts();
    const std::vector<std::pair<std::int16_t, Payload>> messages{
        {10013, Hex("0000004D 01")},
        {10014, Hex("0004 '4 17' 0003 '8 9' 00000007")},
        {10014, Packets::TableDetailPacket{"4 x", "1 2", 1, 1}},
        {10015, Packets::PlayerDetails{.seatNumber = 8, .username = "Eve"}},
        {10015, Hex("00000001 00000009")},
        {10018, Packets::SeatDetailPacket{.seatNumber = -1, .username = "Eve"}},
        {10020, Hex("00000001 00000002")},
        {10022, "1 2 3 4"},
        {10023, "1 -1"},
        {10024, "57"},
        {10027, Hex("00000001")},
        {10028, Hex("09 01")},
        {10032, Packets::Int32DoubleStringPacket{1, "1 2 x", "a"}},
        {10037, Packets::ScoringResultPacket{9, 5}},
        {10037, Hex("00000001 0000")},
        {10038, Packets::IntDecimalPacket{-1, 5}},
        {10040, Hex("00000009")},
        {10043, Packets::IntDecimalPacket{8, 5}}};
    ExpectEachDropped(messages);
    EXPECT_EQ(VisibleTexts(), before);
    EXPECT_EQ(FindAllVisible("ClosedCard").size(), 2);
}

/// A player banker's win reads as the banker's, whichever hand won: its amount and ribbon stand on one line on the
/// cloth beside its picture, where its "reserved" stands at the betting time, above the Banker hand's title and clear
/// of it, and far from the Player hand's. Round the banker, at the
/// last round of a shoe with a Player hand of three, the shoe and its black card each keep a clear space from all
/// else (the hands' titles and points, the crown, the cards), in the languages whose titles are longest or drawn in
/// other fonts.
TEST_F(BaccaratTable, APlayerBankersWinStandsBesideItsPictureAboveTheBankerHandsTitle) {
    const std::pair<const char*, const char*> cases[] = {{"P", "PT"}, {"B", "CN"}, {"P", "TH"}, {"B", "EN"}};
    for (const auto& [winner, code] : cases) {
        Localization::Instance().SetLanguage(code);
        SCOPED_TRACE(std::string(winner) + " " + code);
        Join(GameType::BaccaratDealer, "global", {{"a", "1000"}, {"b", "50000"}, {"c", "500000"}});
        Seat(0, "Dee", 900'000);
        Seat(1, "Bob");
        Seat(2, "Ann");
        StartAndDeal();
        Pass(9s);
        Push(10023, "4 17 30");
        Push(10025);
        Pass(1s);
        ASSERT_EQ(Row("playerCardParent"), "F F F");
        Push(10027, Hex("00000002 00000006"));
        Push(10026);
        ASSERT_TRUE(IsShown("blackCard") && IsShown("playerScoreText"));
        EXPECT_EQ(CrowdingOf(*this, "cardSource", 16, true), "") << "the shoe";
        EXPECT_GE(Gap(CanvasRect(*Find("cardSource").Item()), CanvasRect(*Find("playerScoreText").Item())), 12)
            << "the shoe's place by the Player hand's points";
        EXPECT_EQ(CrowdingOf(*this, "blackCard", 6), "") << "the black card";
        Push(10036, QString(winner));
        Push(10037, Packets::ScoringResultPacket{0, 2'850'000});
        Push(10037, Packets::ScoringResultPacket{1, -1'000'000});
        Push(10037, Packets::ScoringResultPacket{2, -1'850'000});
        Pass(0.5s);
        ASSERT_TRUE(IsShown("seat0/winnerSign"));
        const QRectF plate = CanvasRect(*Find("seat0/profile").Item());
        const QRectF result =
            CanvasRect(*Find("seat0/winLoseAmount").Item()).united(CanvasRect(*Find("seat0/winnerSign").Item()));
        const QRectF picture = CanvasRect(*Find("seat0/profilePicture").Item());
        EXPECT_LE(result.bottom(), plate.top() + picture.height()) << "level with the banker's picture";
        EXPECT_GE(result.left() - picture.right(), 6) << "beside the picture, towards the Banker hand";
        // The result takes the picture's right corner, where the crown stands at the other banker tables: the
        // crown stands in the left one, as far from the picture.
        EXPECT_EQ(BankerMarkPlace(*this, "seat0"),
                  QPointF(-BankerMarkBesideThePicture.x(), BankerMarkBesideThePicture.y()))
            << "in the mirrored corner";
        EXPECT_GE(ShownRect(*Find("bankerTitle").Item()).top() - result.bottom(), 12)
            << "above the Banker hand's title";
        EXPECT_GE(result.left() - ShownRect(*Find("playerTitle").Item()).right(), 200) << "far from the Player hand's";
        EXPECT_EQ(LayoutFaults(*this, std::string(code) == "CN" || std::string(code) == "TH",
                               {"Bali", "PLAYER", "BANKER", "TIE"}),
                  "");
        Resize({1280, 720});
        Screenshot(QString("baccarat/banker-wins-%1").arg(code));
    }
    Localization::Instance().SetLanguage("EN");
}

TEST_F(BaccaratTable, MessagesOutOfOrderAreHarmless) {
    Join(GameType::BaccaratDealer);
    Seat(4, "Ann");
    for (const std::int16_t opCode : {10025, 10031, 10044, 10025, 10033, 10031, 10026, 10044})
        Push(opCode);
    Push(10022, "");
    Push(10031);
    Push(10036, "T");
    Push(10032, Packets::Int32DoubleStringPacket{4, "40 3 17 2 9 5 6 7 8 10 11 12 13", "^flush,^straight,^one_pair"});
    Push(10033);
    Pass(1.3s);
    EXPECT_EQ(FindAllVisible("seat4/openCard").size(), 10) << "the back and middle rows, 1.2 s apart";
    Pass(1.2s);
    const TableController::Cards shown = CardsOnScreen(*this, "seat4/openCard");
    ASSERT_EQ(shown.size(), 13);
    EXPECT_EQ(TableController::Cards(shown.begin(), shown.begin() + 5),
              TableController::Cards({{2}, {3}, {9}, {17}, {40}}))
        << "the back row is sorted from the first place on";
    Push(10044);
    Pass(3s);
    EXPECT_TRUE(FindAllVisible("openCard").empty());
}

TEST_F(BaccaratTable, TheFamilysSidePathsOpenAtThisTable) {
    Join(GameType::BaccaratDealer);
    for (int seat = 5; seat < 9; ++seat)
        Seat(seat, QString("Guest %1").arg(seat));
    Seat(2, "Ann", 400);
    Push(10011, Packets::DoubleInt32Packet{8 + 1, 7});
    EXPECT_TRUE(IsShown("seat8/emoji")) << "by connection id, at any seat";
    Push(10011, Packets::DoubleInt32Packet{8 + 1, 3});
    EXPECT_TRUE(Find("seat8/emoji").Get("name").toString().startsWith("emoji/3_"));
    Push(10010, Packets::DoubleStringPacket{"Guest 6", "<img src=x>"});
    EXPECT_EQ(Find("remarks/bubbleText").Get("textFormat").toInt(), Qt::PlainText);
    Tap("menuButton");
    Pass(0.3s);
    Tap("tutorialButton");
    EXPECT_TRUE(WebView.Opened.at(0).Url.toString().endsWith("#baccarat-content"));
    WebView.Opened.clear();

    Push(10040, Hex("00000002"));
    EXPECT_TRUE(IsShown("buyInPanel"));
    Screenshot("baccarat/buy-back");
    Tap("buyInPanel/confirmButton");
    EXPECT_EQ(LastSent(20005).Read<CommonSequencedPacket::BuyInPacket>().seatNumber, 2);

    Push(10004);
    Step();
    EXPECT_EQ(SceneName(), SceneNames::Login) << "in the dealer room's scene as in the player room's";
}

TEST_F(BaccaratTable, ThePlayerRoomEndsItsSessionAndKeepsTheTicketOutOfTheLog) {
    Join();
    Seat(1, "<b>Bob</b>");
    EXPECT_EQ(Find("seat1/userNameText").Get("textFormat").toInt(), Qt::PlainText);
    EXPECT_EQ(Text("seat1/userNameText"), "<b>Bob</b>");
    Push(10004);
    Step();
    EXPECT_EQ(SceneName(), SceneNames::Login);

    Join();
    Push(10019, "T1CKET");
    Step();
    EXPECT_TRUE(Logged("opening game scene"));
    EXPECT_TRUE(std::ranges::none_of(LogLines(), [](const QString& line) { return line.contains("T1CKET"); }));
}

TEST_F(BaccaratTable, ASeatsHandClearsTheTableOfItsCardsButNotTheMiddle) {
    SitAndOpenBetting();
    Tap("bankerArea");
    StartAndDeal();
    Pass(1.6s);
    ASSERT_FALSE(FindAllVisible("Back Cards").empty());
    Push(10032, Packets::Int32DoubleStringPacket{2, "1 2 3 4 5 6 7 8 9 10 11 12 13", ""});
    EXPECT_EQ(Row("playerCardParent") + "|" + Row("bankerCardParent"), "|");
    EXPECT_TRUE(FindAllVisible("Back Cards").empty() && FindAllVisible("Original Cards").empty());
    EXPECT_EQ(FindAllVisible("ClosedCard").size(), 2) << "the closed cards wait for a third";
}

TEST_F(BaccaratTable, AFlipNeedsTwoCardsAndTheBackCardInTheRow) {
    SitAndOpenBetting();
    Tap("playerArea");
    Push(10022, "4");
    Push(10031);
    Pass(1.6s);
    ASSERT_TRUE(IsShown("peekingCard"));
    Tap("flipCardButton");
    EXPECT_EQ(FindAllVisible("Original Cards").size(), 1U) << "nothing turns with one card";
    Pass(1.5s);
    EXPECT_EQ(FindAllVisible("Original Cards").size(), 1U);
    EXPECT_EQ(FindAllVisible("Back Cards").size(), 1U);
}

} // namespace
} // namespace Nimbra::Testing
