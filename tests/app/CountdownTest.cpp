#include "engine/platform/Localization.h"
#include "engine/scene/Stage.h"
#include "lobby/Games.h"
#include "player/AutoPlayer.h"
#include "support/ItemSearch.h"
#include "support/LayoutItems.h"

#include <QFontMetricsF>
#include <QQuickItem>

#include <map>
#include <set>
#include <tuple>

namespace Nimbra::Testing {
namespace {

using Layout::IsA;
using Layout::IsWithin;

/// How often the screen is read while the rounds run.
constexpr Seconds Glance = 0.25s;
/// The rounds watched after the one under way when the player comes to the table: the start's count, the bets' and
/// the peek's of each come by at least once.
constexpr int Rounds = 2;
/// The least height of the countdown's digits on the canvas, as of every text: a phone shows the canvas at half size.
constexpr double LeastDigitHeight = 20;

/// How long something must lie over the countdown or under it, in every reading, to count: a card on its way to its
/// place passes over it, while a bet that lies there lies there for longer.
constexpr int ReadingsToStand = static_cast<int>(1s / Glance) + 1;

/// The round's countdown as it shows now: its box on the canvas, the height that its digits are drawn at there, and
/// what it covers or what covers it, each with its own box.
struct Reading {
    QRectF Box;
    double DigitHeight = 0;
    std::vector<std::pair<QString, QRectF>> Overlaps;
};

/// Whether two boxes share more than a hairline, which rounding may give boxes that only meet.
bool Overlap(const QRectF& a, const QRectF& b) {
    const QRectF shared = a & b;
    return shared.width() > 1 && shared.height() > 1;
}

QString Describe(const QRectF& box) {
    return QStringLiteral("(%1, %2, %3 x %4)").arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height());
}

/// Something the player reads or taps, which the countdown may not lie over or under: a name, an amount, a card, a
/// tile, a button or a text, a player's picture, a seat's plate or banker mark, a chip, a notice or a chat bubble.
bool IsNeeded(const QQuickItem& item) {
    return Layout::KindOf(item) != Layout::Kind::Other || Layout::PictureOf(item).startsWith("chips/") ||
           IsA(item, "SeatPlate") || IsA(item, "BankerMark") || IsA(item, "Notice") || IsA(item, "ChatBubble");
}

/// The countdowns shown on the canvas now: each whose digits can be seen and read.
std::vector<Reading> ReadCountdowns(QQuickItem& canvas) {
    const auto box = [&canvas](const QQuickItem& item, const QRectF& area) {
        return canvas.mapRectFromItem(&item, area);
    };
    std::vector<QQuickItem*> shown;
    std::vector<QQuickItem*> everything = Descendants(canvas);
    for (QQuickItem* item : everything) {
        if (IsA(*item, "Countdown") && CanBeSeen(*item))
            shown.push_back(item);
    }
    std::vector<Reading> readings;
    for (QQuickItem* countdown : shown) {
        const QQuickItem* digits = nullptr;
        for (QQuickItem* part : Descendants(*countdown)) {
            if (part->inherits("QQuickText") && CanBeSeen(*part) && !Layout::TextOf(*part).isEmpty())
                digits = part;
        }
        if (digits == nullptr)
            continue;
        Reading reading;
        reading.Box = box(*countdown, countdown->boundingRect());
        QFont font = digits->property("font").value<QFont>();
        font.setPixelSize(static_cast<int>(Layout::FontSizeOf(*digits)));
        const QRectF ink = QFontMetricsF(font).tightBoundingRect(Layout::TextOf(*digits));
        reading.DigitHeight = box(*digits, QRectF(0, 0, 1, ink.height())).height();
        for (QQuickItem* item : everything) {
            if (!CanBeSeen(*item) || !Layout::Paints(*item) || !IsNeeded(*item) ||
                Layout::IsSameOrAncestor(*countdown, *item) || Layout::IsSameOrAncestor(*item, *countdown) ||
                IsWithin(*item, "ModalDialog") || IsWithin(*item, "LoadingCover") || IsWithin(*item, "PlayNow"))
                continue;
            const QRectF drawn = box(*item, Layout::DrawnArea(*item));
            if (Overlap(drawn, reading.Box))
                reading.Overlaps.emplace_back(Layout::Describe(*item), drawn);
        }
        readings.push_back(std::move(reading));
    }
    return readings;
}

/// What was seen of the countdown through the rounds: every place it stood in, and each fault once.
struct Watched {
    std::set<QString> Places;
    std::set<QString> Faults;
    int Readings = 0;
};

/// Watches the rounds at the table, seated or as a viewer, reading the countdown every glance. With the gallery, the
/// screen is kept for the eye as `shot` each time that the countdown shows anew.
Watched WatchTheRounds(AppDriver& app, bool seated, const QString& shot) {
    AutoPlayer player(app);
    Watched watched;
    QQuickItem& canvas = *app.GetStage().GetWindow().Canvas().Item();
    const int firstRound = app.ServerTable().RoundsPlayed();
    Seconds nextReading = app.Clock.Now();
    bool wasShown = false;
    int shots = 0;
    // How many readings in a row each item has lain over the countdown or under it.
    std::map<QString, int> standing;
    for (const Seconds limit = app.Clock.Now() + 400s; app.ServerTable().RoundsPlayed() < firstRound + Rounds;) {
        if (app.Clock.Now() >= limit) {
            ADD_FAILURE() << "the rounds do not end";
            break;
        }
        if (seated)
            player.Step();
        else
            app.Step();
        if (app.Clock.Now() < nextReading)
            continue;
        nextReading += Glance;
        const std::vector<Reading> readings = ReadCountdowns(canvas);
        if (!readings.empty() && !wasShown && qEnvironmentVariableIsSet("NIMBRA_GALLERY"))
            app.Screenshot(QStringLiteral("countdown/%1.%2").arg(shot).arg(shots++));
        wasShown = !readings.empty();
        if (readings.size() > 1)
            watched.Faults.insert(QStringLiteral("%1 countdowns show at once").arg(readings.size()));
        std::map<QString, int> stillStanding;
        for (const Reading& reading : readings) {
            ++watched.Readings;
            watched.Places.insert(Describe(reading.Box));
            if (reading.DigitHeight < LeastDigitHeight)
                watched.Faults.insert(QStringLiteral("its digits are %1 high").arg(reading.DigitHeight));
            for (const auto& [other, box] : reading.Overlaps) {
                const int readingsInARow = standing[other] + 1;
                stillStanding[other] = readingsInARow;
                if (readingsInARow >= ReadingsToStand)
                    watched.Faults.insert(
                        QStringLiteral("%1 overlaps %2 %3").arg(Describe(reading.Box), other, Describe(box)));
            }
        }
        standing = std::move(stillStanding);
    }
    return watched;
}

using TableAndSize = std::tuple<GameType, QSize>;

std::string NameOfCase(const testing::TestParamInfo<TableAndSize>& info) {
    const auto& [game, screen] = info.param;
    return QStringLiteral("%1_%2x%3")
        .arg(MainClient::FindGame(game)->Name)
        .arg(screen.width())
        .arg(screen.height())
        .toStdString();
}

struct RoundCountdown : testing::TestWithParam<TableAndSize> {};

/// At every table the round's countdown is one component in one home: through whole rounds, whatever it counts (the
/// start, the bets, the arranging or the peek), it stands in one place, the same for a seated player and a viewer, its
/// digits large enough to read on a phone, and for a second or more it lies over nothing that the player reads or
/// taps, nor under it.
TEST_P(RoundCountdown, StandsInOneHomeThroughTheRoundsAndCoversNothing) {
    const auto& [game, screen] = GetParam();
    Localization::Instance().SetLanguage(Language::PT);
    std::map<bool, Watched> bySeat;
    for (const bool seated : {true, false}) {
        SCOPED_TRACE(seated ? "seated" : "a viewer");
        AppDriver app;
        if (seated)
            app.Sit(game);
        else
            app.Watch(game);
        app.Resize(screen);
        Watched watched = WatchTheRounds(app, seated,
                                         QStringLiteral("%1/%2x%3-%4")
                                             .arg(MainClient::FindGame(game)->Name)
                                             .arg(screen.width())
                                             .arg(screen.height())
                                             .arg(seated ? "seated" : "viewer"));
        EXPECT_GT(watched.Readings, 0) << "no countdown showed";
        const std::string places = QStringList(watched.Places.begin(), watched.Places.end()).join(u'\n').toStdString();
        EXPECT_LE(watched.Places.size(), 1u) << places;
        EXPECT_TRUE(watched.Faults.empty())
            << QStringList(watched.Faults.begin(), watched.Faults.end()).join(u'\n').toStdString();
        bySeat[seated] = std::move(watched);
    }
    EXPECT_EQ(bySeat[true].Places, bySeat[false].Places) << "a seated player's countdown and a viewer's";
    Localization::Instance().SetLanguage(Language::EN);
}

/// Every table at a wide phone's shape, whose bars lie at the canvas's edges, and at a tablet's, whose lie beyond them.
INSTANTIATE_TEST_SUITE_P(, RoundCountdown,
                         testing::Combine(testing::ValuesIn(EveryGame()),
                                          testing::Values(QSize(800, 360), QSize(1024, 768))),
                         NameOfCase);

} // namespace
} // namespace Nimbra::Testing
