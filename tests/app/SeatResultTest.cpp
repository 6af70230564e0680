#include "engine/scene/Stage.h"
#include "lobby/Games.h"
#include "player/AutoPlayer.h"
#include "support/ItemSearch.h"
#include "support/LayoutItems.h"
#include "support/SeatPlaces.h"

#include <QQuickItem>
#include <QRegularExpression>

#include <algorithm>
#include <iterator>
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

INSTANTIATE_TEST_SUITE_P(, SeatResults,
                         testing::Combine(testing::Values(GameType::BandarSakong, GameType::Ceme, GameType::CemeAdu,
                                                          GameType::DominoDealer, GameType::ThreeCardPokerDealer,
                                                          GameType::CapsaDealer, GameType::BaccaratDealer,
                                                          GameType::PokerDealer, GameType::BigTwo),
                                          testing::Bool()),
                         NameOfCase);

} // namespace
} // namespace Nimbra::Testing
