#include "engine/platform/Localization.h"
#include "lobby/Games.h"
#include "player/AutoPlayer.h"
#include "player/LayoutReport.h"
#include "player/TableChat.h"
#include "standin/tablecontroller/FamilyTable.h"
#include "support/LayoutCheck.h"

#include <QDir>
#include <QQuickItem>

#include <chrono>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <tuple>

namespace Nimbra::Testing {
namespace {

using Rule = LayoutFinding::Rule;

/// Tables whose layout, watched through whole rounds, is still being mended: their findings are written down and
/// printed, but do not fail. Take a table off the list once it has none.
const std::set<QString> BeingMended = {};

/// What the tables of the family (Capsa, Big Two, Baccarat, Poker Dealer) lay over themselves on purpose, and why.
constexpr Excepted FamilyExceptions[] = {
    {Rule::Covered, "chatBubble", "chatBubble",
     "two lines of one seat within 5 s show two overlapping bubbles, each for its own 5 s, as the family's chat does"},
};

/// How often the screen is read, and how long a finding must stand, in every reading, to count: a card on its way to
/// its place or a fade passes over a name within it, while a message that lies over a bet lies there for longer.
constexpr Seconds Glance = 0.25s;
constexpr Seconds Standing = 1s;
/// How long the last round's end is watched, as its result shows.
constexpr Seconds Aftermath = 5s;
/// How often an opponent says something, in turn, while the rounds are watched.
constexpr Seconds Talk = 5s;

/// What the other players say, in turn: a word, a long line and a short one.
const std::map<Language, QStringList> Said = {
    {Language::PT, {"Oi", "Boa sorte a todos, que a mesa seja boa hoje e que ganhe o melhor", "Que mão!"}},
    {Language::CN, {"好", "大家晚上好，谁想一直玩到明天早上？我们一起来玩吧", "好牌！"}},
};

/// The path of object names from the canvas down to the item, each unnamed one by its type, and each one that shares
/// its name with a sibling by its place among them: the same for an item made anew in the same place.
QString PathOf(const QQuickItem* item) {
    QStringList steps;
    for (; item && item->parentItem(); item = item->parentItem()) {
        const auto nameOf = [](const QQuickItem& each) {
            if (!each.objectName().isEmpty())
                return each.objectName();
            QString type = QString::fromLatin1(each.metaObject()->className());
            type.truncate(type.indexOf("_QML") >= 0 ? type.indexOf("_QML") : type.size());
            return type;
        };
        const QString name = nameOf(*item);
        int place = 0;
        int alike = 0;
        for (const QQuickItem* sibling : item->parentItem()->childItems()) {
            if (sibling == item)
                place = alike;
            if (nameOf(*sibling) == name)
                ++alike;
        }
        steps.prepend(alike > 1 ? QStringLiteral("%1[%2]").arg(name).arg(place) : name);
    }
    return steps.join(u'/');
}

/// One finding as it stands from reading to reading: the same rule, at the same item, under the same cover.
QString KeyOf(const LayoutFinding& finding) {
    if (!finding.Item)
        return NameOf(finding.Kind) + ": " + finding.Line;
    return QStringLiteral("%1: %2 under %3").arg(NameOf(finding.Kind), PathOf(finding.Item), PathOf(finding.Cover));
}

/// A finding from the first reading that has it to the last one in a row, and where the round was then.
struct Sighting {
    LayoutFinding First;
    QString Line;
    int Round = 0;
    Seconds IntoTheRound{};
    Seconds Since{};
    Seconds Last{};
    int Readings = 0;
};

/// Every finding that stood for a second or more, as a line each: the first time that it did, and how often.
class Watch {
public:
    Watch(AppDriver& app, LayoutReport& report, QString where) : _app(app), _report(report), _where(std::move(where)) {}

    void Read(int round, Seconds intoTheRound, bool checksEnglish, const QStringList& sitesOwn,
              std::span<const Excepted> exceptions) {
        const Seconds now = _app.Clock.Now();
        std::set<QString> seen;
        std::vector<LayoutFinding> standing;
        std::vector<LayoutFinding> findings = InspectLayout(_app, checksEnglish, sitesOwn);
        std::erase_if(findings, [exceptions](const LayoutFinding& found) { return IsExcepted(found, exceptions); });
        for (const LayoutFinding& finding : findings) {
            const QString key = KeyOf(finding);
            if (!seen.insert(key).second)
                continue;
            auto [found, isNew] = _open.try_emplace(key);
            Sighting& sighting = found->second;
            if (isNew)
                sighting = {finding, NameOf(finding.Kind) + ": " + finding.Line, round, intoTheRound, now, now, 0};
            sighting.Last = now;
            if (++sighting.Readings == ReadingsToStand && !_pictured.contains(key))
                standing.push_back(finding);
        }
        for (auto each = _open.begin(); each != _open.end();) {
            if (seen.contains(each->first)) {
                ++each;
                continue;
            }
            Close(each->first, each->second);
            each = _open.erase(each);
        }
        // The screen as it is while it stands, with what stands outlined.
        if (!standing.empty()) {
            const QString picture =
                _report.SavePicture(_app, standing, QStringLiteral("%1.%2").arg(_where).arg(_shots));
            for (const LayoutFinding& finding : standing)
                _pictured.emplace(KeyOf(finding), picture);
            ++_shots;
        }
    }

    /// Notes what stands still at the end.
    void Finish() {
        for (const auto& [key, sighting] : _open)
            Close(key, sighting);
        _open.clear();
        for (const auto& [key, stood] : _stood) {
            const Sighting& first = stood.front();
            Seconds longest{};
            for (const Sighting& each : stood)
                longest = std::max(longest, each.Last - each.Since);
            _report.Note(first.First.Kind,
                         QStringLiteral("%1 round %2 at %3 s, for %4 s%5: %6 [%7]")
                             .arg(_where)
                             .arg(first.Round)
                             .arg(first.IntoTheRound.count(), 0, 'f', 2)
                             .arg(longest.count(), 0, 'f', 2)
                             .arg(stood.size() > 1 ? QStringLiteral(" (%1 times)").arg(stood.size()) : QString())
                             .arg(first.Line, QDir(ScreenshotFolder()).relativeFilePath(_pictured.at(key))));
        }
        _stood.clear();
    }

    /// A finding counts once it is in this many readings in a row: from its first to a second after it.
    static constexpr int ReadingsToStand = static_cast<int>(Standing / Glance) + 1;

private:
    void Close(const QString& key, const Sighting& sighting) {
        if (sighting.Readings >= ReadingsToStand)
            _stood[key].push_back(sighting);
    }

    AppDriver& _app;
    LayoutReport& _report;
    QString _where;
    std::map<QString, Sighting> _open;
    std::map<QString, std::vector<Sighting>> _stood;
    std::map<QString, QString> _pictured;
    int _shots = 0;
};

using TableSizeAndLanguage = std::tuple<GameType, QSize, Language>;

std::string NameOfCase(const testing::TestParamInfo<TableSizeAndLanguage>& info) {
    const auto& [game, screen, language] = info.param;
    return QStringLiteral("%1_%2_%3")
        .arg(MainClient::FindGame(game)->Name, NameOf(screen), LanguageCode(language))
        .toStdString();
}

struct WatchedLayout : testing::TestWithParam<TableSizeAndLanguage> {};

/// Each table watched as a player watches it, through the round under way when the player sits down and two whole
/// rounds after it, to the last one's result, while the other players talk now and then, a long line among their words:
/// read every quarter of a second, nothing that the layout check finds stands for a second or more.
TEST_P(WatchedLayout, LeavesWhatThePlayerNeedsUncoveredThroughWholeRounds) {
    const auto& [game, screen, language] = GetParam();
    const QString table = MainClient::FindGame(game)->Name;
    const QString where = QStringLiteral("%1-%2-%3").arg(table, LanguageCode(language), NameOf(screen));
    LayoutReport report(where, "watch");
    AppDriver app;
    Localization::Instance().SetLanguage(language);
    AutoPlayer player(app);
    app.Sit(game);
    app.Resize(screen);
    const QStringList sitesOwn = SitesOwnAtTheTable(app);
    const bool checksEnglish = language == Language::CN || language == Language::TH;
    const bool isOfTheFamily = dynamic_cast<StandIn::FamilyTable*>(&app.ServerTable()) != nullptr;
    const std::span<const Excepted> exceptions =
        isOfTheFamily ? std::span<const Excepted>(FamilyExceptions) : std::span<const Excepted>();
    Watch watch(app, report, where);

    const int firstRound = app.ServerTable().RoundsPlayed();
    constexpr int Rounds = 3;
    const Seconds watchStart = app.Clock.Now();
    Seconds roundStart = app.Clock.Now();
    Seconds nextReading = app.Clock.Now();
    Seconds nextLine = app.Clock.Now() + Talk;
    int lines = 0;
    int round = firstRound;
    int readings = 0;
    const auto started = std::chrono::steady_clock::now();
    std::chrono::steady_clock::duration reading{};
    // On for a while after the last round has ended, while its result shows.
    std::optional<Seconds> end;
    for (const Seconds limit = app.Clock.Now() + 600s; !end || app.Clock.Now() < *end; player.Step()) {
        ASSERT_LT(app.Clock.Now(), limit) << "the rounds do not end";
        if (app.ServerTable().RoundsPlayed() != round) {
            round = app.ServerTable().RoundsPlayed();
            roundStart = app.Clock.Now();
            if (round == firstRound + Rounds)
                end = app.Clock.Now() + Aftermath;
        }
        if (app.Clock.Now() >= nextLine) {
            const QStringList& said = Said.at(language);
            if (SayAtAnOpponentsSeat(app, game, lines, said[lines % said.size()]))
                ++lines;
            nextLine += Talk;
        }
        if (app.Clock.Now() >= nextReading) {
            const auto before = std::chrono::steady_clock::now();
            watch.Read(round - firstRound, app.Clock.Now() - roundStart, checksEnglish, sitesOwn, exceptions);
            reading += std::chrono::steady_clock::now() - before;
            ++readings;
            nextReading += Glance;
        }
    }
    watch.Finish();
    const auto seconds = [](auto duration) { return std::chrono::duration<double>(duration).count(); };
    std::cout << where.toStdString() << ": " << readings << " readings over " << (app.Clock.Now() - watchStart).count()
              << " s of play, " << lines << " lines said; " << seconds(reading) << " s of "
              << seconds(std::chrono::steady_clock::now() - started) << " s spent reading\n";
    EXPECT_GT(lines, Rounds);
    report.Save();
    if (BeingMended.contains(table))
        std::cout << report.Summary().toStdString();
    else
        EXPECT_TRUE(report.Lines.empty()) << report.Summary().toStdString();
}

/// Every table at a narrow and a wide phone's size, in Portuguese, whose texts are the longest, and in Chinese, whose
/// texts of our own must not be English.
INSTANTIATE_TEST_SUITE_P(, WatchedLayout,
                         testing::Combine(testing::ValuesIn(EveryGame()),
                                          testing::Values(QSize(800, 360), QSize(1280, 720)),
                                          testing::Values(Language::PT, Language::CN)),
                         NameOfCase);

} // namespace
} // namespace Nimbra::Testing
