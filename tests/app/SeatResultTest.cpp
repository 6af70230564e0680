#include "engine/platform/Localization.h"
#include "engine/scene/Stage.h"
#include "lobby/Games.h"
#include "player/AutoPlayer.h"
#include "support/ItemSearch.h"
#include "support/LayoutItems.h"
#include "support/SeatPlaces.h"

#include <QColor>
#include <QQuickItem>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <tuple>

namespace Nimbra::Testing {
namespace {

using Layout::IsA;
using Layout::SeatOf;
using Layout::TextOf;

/// How far a result stands from its own seat's things (picture, plate, cards or tiles) at most, and how much nearer
/// them than any other seat's. At Big Two it stands over the seat's last play, which lies on the felt between the seat
/// and the middle.
constexpr double Beside = 40;
constexpr double BesideThePlay = 90;
constexpr double Nearer = 12;
/// The winner's ribbon and its amount stand together, this close at most.
constexpr double WithTheRibbon = 12;

/// A won or lost amount: its sign, and a figure.
bool IsAResult(const QString& text) {
    static const QRegularExpression result(R"(^[+-] ?\d)");
    return result.match(text).hasMatch();
}

/// What the result's text says, where `badge` shows one.
QString ResultIn(QQuickItem& badge) {
    for (QQuickItem* part : Descendants(badge)) {
        if (CanBeSeen(*part) && IsAResult(TextOf(*part)))
            return TextOf(*part);
    }
    return {};
}

/// The gap between `box` and the nearest of `seat`'s things: its picture, its plate and its shown cards or tiles, and
/// the own hand where the table lays it at the bottom rather than at the own seat (the banker tables).
double GapToTheSeat(QQuickItem& seat, const QRectF& box) {
    double nearest = Gap(box, PlateOf(seat));
    std::vector<QQuickItem*> parts = Descendants(seat);
    if (seat.property("handAtBottom").toBool()) {
        for (QQuickItem* item : Descendants(*seat.parentItem())) {
            if (item->objectName() == "playerCardHolder")
                std::ranges::copy(Descendants(*item), std::back_inserter(parts));
        }
    }
    for (QQuickItem* part : parts) {
        const Layout::Kind kind = Layout::KindOf(*part);
        if (CanBeSeen(*part) &&
            (kind == Layout::Kind::Card || kind == Layout::Kind::Tile || kind == Layout::Kind::Avatar))
            nearest = std::min(nearest, Gap(box, CanvasRect(*part)));
    }
    return nearest;
}

/// What is wrong with the results shown now: each seat's amount on a pill, beside its own seat's things and nearer
/// them than any other seat's by a clear margin, and a winner's ribbon by its seat's amount. Counts the results.
QStringList ResultFaults(AppDriver& app, double beside, int& results) {
    QStringList faults;
    for (QQuickItem* item : Descendants(*app.GetStage().GetWindow().Canvas().Item())) {
        if (!IsA(*item, "Badge") || !CanBeSeen(*item))
            continue;
        const QString text = ResultIn(*item);
        const QQuickItem* owner = SeatOf(*item);
        // A table that floats its results over the seats, and shows them for their flight only, proves their places
        // in its own tests.
        if (text.isEmpty() || owner == nullptr)
            continue;
        ++results;
        auto& seat = const_cast<QQuickItem&>(*owner);
        const QString name = seat.objectName();
        const QRectF amount = CanvasRect(*item);
        const double own = GapToTheSeat(seat, amount);
        if (own > beside)
            faults << QString("%1's %2 stands %3 from its seat").arg(name, text).arg(own);
        for (QQuickItem* other : ShownSeats(*seat.parentItem())) {
            if (other != &seat && GapToTheSeat(*other, amount) < own + Nearer)
                faults << QString("%1's %2 stands %3 from its seat, %4 from %5")
                              .arg(name, text)
                              .arg(own)
                              .arg(GapToTheSeat(*other, amount))
                              .arg(other->objectName());
        }
        if (std::abs(item->height() - 2 * item->property("radius").toDouble()) > 1)
            faults << QString("%1's %2 on no pill").arg(name, text);
        for (QQuickItem* part : Descendants(seat)) {
            if (IsA(*part, "Banner") && CanBeSeen(*part) && part->objectName() == "winnerSign" &&
                Gap(CanvasRect(*part), amount) > WithTheRibbon)
                faults << QString("%1's ribbon stands %2 from its %3")
                              .arg(name)
                              .arg(Gap(CanvasRect(*part), amount))
                              .arg(text);
        }
    }
    return faults;
}

/// How the player comes to the table: seated where the site seats them, or watching.
using TableAndSeated = std::tuple<GameType, bool>;

std::string NameOfCase(const testing::TestParamInfo<TableAndSeated>& info) {
    return NameOfGame(testing::TestParamInfo<GameType>(std::get<0>(info.param), info.index)) +
           (std::get<1>(info.param) ? "_Seated" : "_Watching");
}

/// The banker tables and Big Two, where the losers' amounts show before the winners are paid.
constexpr GameType LosersPayFirst[] = {GameType::BandarSakong,
                                       GameType::Ceme,
                                       GameType::CemeAdu,
                                       GameType::DominoDealer,
                                       GameType::ThreeCardPokerDealer,
                                       GameType::CapsaDealer,
                                       GameType::BaccaratDealer,
                                       GameType::PokerDealer,
                                       GameType::BigTwo};

struct SeatResults : testing::TestWithParam<TableAndSeated> {};

/// At the banker tables and Big Two, as the losers pay and at the result, every seat's result stands by its own seat in
/// the one style: its amount on a pill, the winner's ribbon by it.
TEST_P(SeatResults, StandBesideTheirOwnSeatsInTheOneStyle) {
    const auto [game, seated] = GetParam();
    AppDriver app;
    AutoPlayer player(app);
    if (seated)
        app.Sit(game);
    else
        app.Watch(game);
    int results = 0;
    player.PlayToMidRound();
    player.PlayToALoss();
    EXPECT_EQ(ResultFaults(app, game == GameType::BigTwo ? BesideThePlay : Beside, results).join('\n').toStdString(),
              "")
        << "as the losers pay";
    player.PlayToResult();
    EXPECT_EQ(ResultFaults(app, game == GameType::BigTwo ? BesideThePlay : Beside, results).join('\n').toStdString(),
              "")
        << "at the result";
    if (game != GameType::BandarSakong) {
        EXPECT_GE(results, 2) << "results at their seats";
    }
}

INSTANTIATE_TEST_SUITE_P(, SeatResults, testing::Combine(testing::ValuesIn(LosersPayFirst), testing::Bool()),
                         NameOfCase);

/// The one look of a result on the canvas, at every table and every size: the pill's height, and its type; its corner
/// is half its height.
constexpr double PillHeight = 36;
constexpr double PillType = 24;
/// The least size of a phone's text, on the canvas.
constexpr double LeastType = 20;

/// Bandar Sakong's places beside its seats are lower: its pill is 34 high, and 32 for an amount longer than six
/// characters, which it writes without separators and which keeps the small type.
bool IsALongSakongAmount(GameType game, const QString& text) {
    return game == GameType::BandarSakong && text.size() > 6;
}
/// Three Card Poker's seats are laid out for a pill 30 high, in the small type, under the status and over the hand's
/// name.
bool IsAThreeCardPokerTable(GameType game) {
    return game == GameType::ThreeCardPokerDealer || game == GameType::ThreeCardPokerPlayer;
}
double HeightOfTheResult(GameType game, const QString& text) {
    if (IsAThreeCardPokerTable(game))
        return 30;
    return game != GameType::BandarSakong ? PillHeight : IsALongSakongAmount(game, text) ? 32 : 34;
}

/// What shows a sign and a figure and is not an amount won or lost: the count of side bets that find no row, and the
/// score that the Capsa and Big Two tables show beside a seat's amount.
bool IsACount(const QQuickItem& item) {
    for (const QQuickItem* at = &item; at != nullptr; at = at->parentItem()) {
        if (at->objectName() == "moreSideBets" || at->objectName() == "scorePanel")
            return true;
    }
    return false;
}

/// The text of `pill` that shows its amount.
QQuickItem* CaptionOf(QQuickItem& pill) {
    for (QQuickItem* part : Descendants(pill)) {
        if (part != &pill && !TextOf(*part).isEmpty())
            return part;
    }
    return nullptr;
}

/// What is wrong with the look of the results shown now: each a result pill of the one height, corner and type, its
/// amount whole and large enough to read on a phone, and no amount won or lost on a badge of another kind. Counts
/// the pills.
QStringList PillFaults(AppDriver& app, GameType game, int& pills) {
    QStringList faults;
    QQuickItem& canvas = *app.GetStage().GetWindow().Canvas().Item();
    for (QQuickItem* item : Descendants(canvas)) {
        if (!CanBeSeen(*item) || IsACount(*item))
            continue;
        if (!IsA(*item, "Badge")) {
            if (IsAResult(TextOf(*item)) && !Layout::IsWithin(*item, "Badge"))
                faults << QString("%1 shows a result on no pill").arg(Layout::Describe(*item));
            continue;
        }
        const QString text = ResultIn(*item);
        if (text.isEmpty())
            continue;
        const QString name = Layout::Describe(*item);
        if (!IsA(*item, "ResultPill")) {
            faults << QString("%1 shows %2 on another badge").arg(name, text);
            continue;
        }
        ++pills;
        // One path colours every pill: its fill is its tone's colour, and the tone reads as the amount's sign.
        const int tone = item->property("tone").toInt();
        constexpr const char* ToneColours[] = {"wonColor", "lostColor", "evenColor"};
        if (tone < 0 || tone > 2 ||
            item->property("color").value<QColor>() != item->property(ToneColours[tone]).value<QColor>())
            faults << QString("%1's %2 is painted apart from its tone").arg(name, text);
        else if ((tone == 0 && text.startsWith('-')) || (tone == 1 && !text.startsWith('-')))
            faults << QString("%1's %2 is in the tone of %3").arg(name, text, tone == 0 ? "a win" : "a loss");
        // The canvas's units for one of the pill's own, where a table scales what holds it.
        const QPointF top = canvas.mapFromItem(item, QPointF(0, 0));
        const QPointF down = canvas.mapFromItem(item, QPointF(0, 1));
        const double scale = std::hypot(down.x() - top.x(), down.y() - top.y());
        const bool isLong = IsALongSakongAmount(game, text);
        const double height = HeightOfTheResult(game, text);
        if (std::abs(item->height() * scale - height) > 0.5)
            faults << QString("%1's %2 is %3 high").arg(name, text).arg(item->height() * scale);
        if (std::abs(item->property("radius").toDouble() * scale - height / 2) > 0.5)
            faults << QString("%1's %2 has a corner of %3")
                          .arg(name, text)
                          .arg(item->property("radius").toDouble() * scale);
        QQuickItem* caption = CaptionOf(*item);
        if (caption == nullptr)
            continue;
        const double type = Layout::FontSizeOf(*caption) * scale;
        // Baccarat's side seats, with the hands of thirteen open beside them, have room for the least type alone.
        const QQuickItem* owner = SeatOf(*item);
        const bool isNarrow =
            isLong || IsAThreeCardPokerTable(game) || (owner != nullptr && owner->property("showsHand").toBool());
        if (std::abs(type - (isNarrow ? LeastType : PillType)) > 0.5 || type < LeastType)
            faults << QString("%1's %2 is in type %3 high").arg(name, text).arg(type);
        if (caption->property("truncated").toBool() ||
            caption->property("contentWidth").toDouble() > caption->width() + 0.5)
            faults << QString("%1's %2 is cut short: %3 of it in %4")
                          .arg(name, text)
                          .arg(caption->property("contentWidth").toDouble())
                          .arg(caption->width());
    }
    return faults;
}

/// The one gap between a result's amount and its ribbon, in the unit's own units.
constexpr double UnitGap = 2;

/// What is wrong with the results' tags shown now: each winner's ribbon, or loser's, that goes with a shown amount is
/// drawn by the one result unit with that amount and as high as it, one unit's gap from it: after it in the unit's
/// direction and level with it where the unit lies in a row, centred over it where the unit stacks; and both wholly
/// on the canvas. Counts the tags so joined.
QStringList UnitFaults(AppDriver& app, int& joined) {
    QStringList faults;
    QQuickItem& canvas = *app.GetStage().GetWindow().Canvas().Item();
    const QRectF screen(0, 0, canvas.width(), canvas.height());
    for (QQuickItem* ribbon : Descendants(canvas)) {
        if ((ribbon->objectName() != "winnerSign" && ribbon->objectName() != "lossSign") || !IsA(*ribbon, "Banner") ||
            !CanBeSeen(*ribbon))
            continue;
        const QQuickItem* owner = SeatOf(*ribbon);
        if (owner == nullptr)
            continue;
        QQuickItem* pill = nullptr;
        for (QQuickItem* part : Descendants(const_cast<QQuickItem&>(*owner))) {
            // A win at the rooms that write no sign before it is an amount too.
            if (IsA(*part, "ResultPill") && CanBeSeen(*part) && !part->property("text").toString().isEmpty())
                pill = part;
        }
        // A ribbon alone marks the winner where the seat shows no amount.
        if (pill == nullptr)
            continue;
        const QString name = owner->objectName();
        QQuickItem* unit = ribbon->parentItem();
        const bool holdsPill =
            unit != nullptr &&
            (pill->parentItem() == unit || (pill->parentItem() != nullptr && pill->parentItem()->parentItem() == unit));
        if (unit == nullptr || !IsA(*unit, "ResultUnit") || !holdsPill) {
            faults << QString("%1's tag and its %2 are not drawn by one result unit")
                          .arg(name, pill->property("text").toString());
            continue;
        }
        ++joined;
        const QRectF band = CanvasRect(*ribbon);
        const QRectF amount = CanvasRect(*pill);
        const QString text = pill->property("text").toString();
        const double scale = amount.height() / pill->height();
        if (std::abs(band.height() - amount.height()) > 0.5)
            faults << QString("%1's tag is %2 high, its %3 %4")
                          .arg(name)
                          .arg(band.height())
                          .arg(text)
                          .arg(amount.height());
        if (unit->property("stacked").toBool()) {
            const double gap = amount.top() - band.bottom();
            if (std::abs(gap - UnitGap * scale) > 0.5 || std::abs(band.center().x() - amount.center().x()) > 0.5)
                faults << QString("%1's tag stands %2 over its %3 and %4 aside, not %5 over it and centred")
                              .arg(name)
                              .arg(gap)
                              .arg(text)
                              .arg(band.center().x() - amount.center().x())
                              .arg(UnitGap * scale);
        } else {
            if (std::abs(band.top() - amount.top()) > 0.5)
                faults << QString("%1's tag, at %2, is not level with its %3 at %4")
                              .arg(name)
                              .arg(band.top())
                              .arg(text)
                              .arg(amount.top());
            const bool rightwards = unit->property("layoutDirection").toInt() == Qt::LeftToRight;
            const double gap = rightwards ? band.left() - amount.right() : amount.left() - band.right();
            if (std::abs(gap - UnitGap * scale) > 0.5)
                faults << QString("%1's tag stands %2 %3 its %4, not %5")
                              .arg(name)
                              .arg(gap)
                              .arg(rightwards ? "right of" : "left of", text)
                              .arg(UnitGap * scale);
        }
        if (!screen.contains(band) || !screen.contains(amount))
            faults << QString("%1's %2 and its tag are not whole on the canvas").arg(name, text);
    }
    return faults;
}

/// The languages of the longest words and of the other fonts, at a wide phone's shape and at the canvas's own.
constexpr Language PillLanguages[] = {Language::PT, Language::CN, Language::TH};
constexpr QSize PillScreens[] = {{800, 360}, {1280, 720}};

/// The poker tables and SuperTen mark a round's winner with the ribbon alone: the pot's chips fly to the winner's
/// balance, and no seat shows an amount won or lost.
bool ShowsAmountsAtTheResult(GameType game) {
    return game != GameType::Poker && game != GameType::OmahaPoker && game != GameType::PrivatePoker &&
           game != GameType::SuperTen;
}

/// The tables whose every round has a winner among the seats, who shows the ribbon with the amount, or, at the banker
/// tables, a loser who shows his tag with it.
bool DrawsItsResultsByTheUnit(GameType game) {
    return game == GameType::CapsaPlayer || game == GameType::CapsaDealer || game == GameType::BigTwo ||
           game == GameType::PokerDealer || game == GameType::Baccarat || game == GameType::BaccaratDealer ||
           game == GameType::DominoPlayer || game == GameType::DominoDealer || game == GameType::Ceme ||
           game == GameType::CemeAdu || game == GameType::ThreeCardPokerDealer ||
           game == GameType::ThreeCardPokerPlayer;
}

struct SeatResultsLook : testing::TestWithParam<TableAndSeated> {};

/// Reads the results shown now at each screen's shape. Says how many pills it found at the shape that showed fewest,
/// and adds the ribbons it found joined to their pills.
int ExpectTheOnePill(AppDriver& app, GameType game, int& joined) {
    int fewest = std::numeric_limits<int>::max();
    for (const QSize screen : PillScreens) {
        SCOPED_TRACE(QString("%1x%2").arg(screen.width()).arg(screen.height()).toStdString());
        app.Resize(screen);
        app.Step();
        int pills = 0;
        EXPECT_EQ(PillFaults(app, game, pills).join('\n').toStdString(), "");
        fewest = std::min(fewest, pills);
        EXPECT_EQ(UnitFaults(app, joined).join('\n').toStdString(), "");
    }
    return fewest;
}

/// At every table, seated or watching, the results are drawn by the one result pill, in the one height, corner and
/// type at every size and in every language, each amount whole: as the losers pay, where they pay first, and at the
/// end of the round. Bandar Sakong's float for a second only, and are read as the losers pay.
TEST_P(SeatResultsLook, AreDrawnByTheOnePill) {
    const auto [game, seated] = GetParam();
    for (const Language language : PillLanguages) {
        SCOPED_TRACE(LanguageCode(language).toStdString());
        Localization::Instance().SetLanguage(language);
        AppDriver app;
        AutoPlayer player(app);
        if (seated)
            app.Sit(game);
        else
            app.Watch(game);
        player.PlayToMidRound();
        int pills = 0;
        int joined = 0;
        if (std::ranges::find(LosersPayFirst, game) != std::end(LosersPayFirst)) {
            SCOPED_TRACE("as the losers pay");
            player.PlayToALoss();
            pills += ExpectTheOnePill(app, game, joined);
        }
        {
            SCOPED_TRACE("at the result");
            player.PlayToResult();
            pills += ExpectTheOnePill(app, game, joined);
        }
        if (ShowsAmountsAtTheResult(game)) {
            EXPECT_GE(pills, 1) << "results on the screen";
        }
        if (DrawsItsResultsByTheUnit(game)) {
            EXPECT_GE(joined, 1) << "tags joined to their amounts";
        }
    }
    Localization::Instance().SetLanguage(Language::EN);
}

INSTANTIATE_TEST_SUITE_P(, SeatResultsLook, testing::Combine(testing::ValuesIn(EveryGame()), testing::Bool()),
                         NameOfCase);

} // namespace
} // namespace Nimbra::Testing
