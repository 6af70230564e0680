// What one table costs. bench/run starts this once for each game, so that the memory is that table's alone.

#include "engine/scene/FramePump.h"
#include "engine/scene/Stage.h"
#include "player/AutoPlayer.h"
#include "support/ItemSearch.h"

#include "ResidentMemory.h"
#include "Responsiveness.h"

#include <QEventLoop>
#include <QQuickWindow>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define RUNNING_ON_VALGRIND 0
#define CALLGRIND_TOGGLE_COLLECT
#define CALLGRIND_DUMP_STATS_AT(name) static_cast<void>(name)
#endif

#include <algorithm>
#include <ctime>
#include <iterator>
#include <string_view>

namespace Nimbra::Testing {
namespace {

using Stopwatch = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// Offscreen, where no display paces the frames, Qt holds each frame that a window asks for 5 ms by a timer of its
/// own, its stand-in for a display's pace. The bench takes that wait away, as bench/run does, so that a frame begins
/// when the client asks for it and the times are the client's own, however the bench is started.
/// Qt reads the setting once, at a window's first request, so it is set before the application starts. A setting in
/// the environment stands.
const bool isFrameBegunAtOnce =
    qEnvironmentVariableIsSet("QT_QPA_UPDATE_IDLE_TIME") || qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");

/// The time that this thread has spent on a core, so that what other processes take of a busy machine is left out.
struct ThreadClock {
    using duration = std::chrono::nanoseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<ThreadClock>;
    static constexpr bool is_steady = true;

    static time_point now() {
        timespec cpuTime{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpuTime);
        return time_point(std::chrono::seconds(cpuTime.tv_sec) + std::chrono::nanoseconds(cpuTime.tv_nsec));
    }
};

/// The client's own work in each frame that draws something: the step of its clock and bringing the scene graph up to
/// date, in the main thread's time on a core. The stand-in site steps its own clock just before, outside the measure,
/// as a server elsewhere works between the client's frames. Rasterising is the graphics chip's.
class FrameWork : public Scope {
public:
    explicit FrameWork(AppDriver& app) {
        const QQuickWindow* window = &app.GetStage().GetWindow().Native();
        const auto start = [this] {
            _started = ThreadClock::now();
            ToggleCounting();
        };
        app.BeforeStep.Subscribe(*this, start);
        app.Clock.OnFrameEnd.Subscribe(*this, [this] {
            ToggleCounting();
            _step = ThreadClock::now() - _started;
        });
        QObject::connect(window, &QQuickWindow::beforeSynchronizing, &_context, start);
        QObject::connect(window, &QQuickWindow::afterSynchronizing, &_context, [this] {
            ToggleCounting();
            _frames.push_back(std::exchange(_step, {}) + (ThreadClock::now() - _started));
            if (RUNNING_ON_VALGRIND)
                CALLGRIND_DUMP_STATS_AT(qPrintable(QStringLiteral("frame %1").arg(_frames.size())));
        });
    }

    /// Run under `valgrind --tool=callgrind --collect-atstart=no`, callgrind counts the same spans as the clock, and
    /// writes each frame's count apart.
    static void ToggleCounting() {
        if (RUNNING_ON_VALGRIND)
            CALLGRIND_TOGGLE_COLLECT;
    }

    double Percentile99() {
        std::ranges::sort(_frames);
        return _frames.at(_frames.size() * 99 / 100).count();
    }

private:
    QObject _context;
    ThreadClock::time_point _started;
    Milliseconds _step{};
    std::vector<Milliseconds> _frames;
};

/// From the tap that asks for the table to its first frame. The stand-in answers within the tap's own step, so the
/// scene may well have changed by the time the tap returns.
double LoadTime(AppDriver& app, GameType game) {
    app.OpenLobby(game);
    const QString lobby = app.SceneName();
    const Stopwatch::time_point started = Stopwatch::now();
    app.Tap("roomRow/Button_ViewTable");
    app.Until([&] { return app.SceneName() != lobby; }, 30s, "the table");
    app.Step();
    return Milliseconds(Stopwatch::now() - started).count();
}

/// In real time, as the app runs. The stand-in's answers to pings and polls are counted too.
double PercentOfACore(AppDriver& app) {
    constexpr auto duration = 3s;
    const SiteStepsWithClient site(app);
    const FramePump pump(app.Clock, app.GetStage().GetWindow());
    const std::clock_t before = std::clock();
    QEventLoop loop;
    QTimer::singleShot(duration, &loop, &QEventLoop::quit);
    loop.exec();
    return 100.0 * static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC / Seconds(duration).count();
}

/// The controls that a player taps in a round, first found first: the answers and bets that `AutoPlayer` taps, but
/// for going all in, then the turns and buttons of the tables that ask for no bet. A Baccarat chip only chooses what a
/// tap on an area bets. Capsa's player table asks for nothing but the cards, which the server arranges when the time
/// is up, so there the player sends a face too.
std::vector<const char*> ControlsOf(GameType game) {
    std::vector<const char*> controls;
    std::ranges::remove_copy(AutoPlayer::Answers, std::back_inserter(controls), std::string_view("allInButton"));
    controls.insert(controls.end(), {"passButton", "submitButton", "playerArea"});
    controls.insert(controls.end(), std::begin(AutoPlayer::SmallestBets), std::end(AutoPlayer::SmallestBets));
    controls.insert(controls.end(), {"showCardButton", "bonusConfirm", "bonusCancel", "bonusButton"});
    if (game == GameType::CapsaPlayer)
        controls.insert(controls.end(), {"emojiPackage/emoji0", "emojiButton"});
    return controls;
}

struct Table : testing::TestWithParam<GameType> {};

TEST_P(Table, Costs) {
    qunsetenv("QML_DISABLE_DISK_CACHE");
    AppDriver app;
    AutoPlayer player(app);
    app.SetDrawing(true);
    const double loadTime = LoadTime(app, GetParam());

    app.Sit(GetParam());
    player.PlayRound();
    FrameWork work(app);
    player.PlayRound();
    const double frameWork = work.Percentile99();
    if (RUNNING_ON_VALGRIND) {
        std::printf("The 99th percentile of the counted frames: %.2f ms\n", frameWork);
        return;
    }
    const long memory = ResidentKilobytes();

    std::vector<Delay> taps;
    std::vector<Delay> messages;
    double displayFrameMs = 0;
    {
        RealTime realTime(app);
        taps = realTime.TapsToWire(ControlsOf(GetParam()), 5, 40s);
        messages = realTime.MessagesToScreen(10);
        displayFrameMs = realTime.DisplayFrameMs();
    }

    app.ServerTable().StopRoutines();
    app.Pass(30s); // Countdowns and bubbles run out.
    const int framesAtRest = app.FramesDrawnDuring(2s);
    std::printf("| %-20s | %7.0f | %9ld | %13.2f | %14d | %13.1f | %14s | %10s | %20s | %11s | %16.1f |\n",
                MainClient::FindGame(GetParam())->Name, loadTime, memory / 1024, frameWork, framesAtRest,
                PercentOfACore(app), qPrintable(MedianAndLongest(taps)), qPrintable(InTime(taps)),
                qPrintable(MedianAndLongest(messages)), qPrintable(MostFramesLate(messages)), displayFrameMs);
}

INSTANTIATE_TEST_SUITE_P(, Table, testing::ValuesIn(EveryGame()), NameOfGame);

/// The client's step of its clock alone, in the main thread's time on a core: where the components' updates run.
class StepWork : public Scope {
public:
    explicit StepWork(AppDriver& app) {
        app.BeforeStep.Subscribe(*this, [this] { _started = ThreadClock::now(); });
        app.Clock.OnFrameEnd.Subscribe(*this, [this] { _steps.push_back(ThreadClock::now() - _started); });
    }

    double Median() { return At(50); }
    double Percentile99() { return At(99); }

private:
    double At(std::size_t percent) {
        std::ranges::sort(_steps);
        return _steps.at(_steps.size() * percent / 100).count();
    }

    ThreadClock::time_point _started;
    std::vector<Milliseconds> _steps;
};

/// What an open play-now list adds to a watched table's frames, drawn in software: each frame's work and the clock's
/// step alone, over the same stretch of play with the list closed and then open, and the share of a core in real time.
/// A row: the table, the list, the items in the scene, the frame's work at the 99th percentile, the step's median and
/// 99th percentile (ms), and the share of a core (%).
struct PlayNowList : testing::TestWithParam<GameType> {};

TEST_P(PlayNowList, OpenAgainstClosed) {
    qunsetenv("QML_DISABLE_DISK_CACHE");
    AppDriver app;
    app.SetDrawing(true);
    app.Watch(GetParam());
    app.UntilShown("Button_PlayNowDropdown");
    app.Pass(3s);
    constexpr int frames = 1200; // 20 s of play at 60 frames a second.
    const auto measure = [&] {
        FrameWork work(app);
        StepWork step(app);
        app.Step(frames);
        return std::array{work.Percentile99(), step.Median(), step.Percentile99(), PercentOfACore(app)};
    };
    const auto closed = measure();
    app.Tap("Button_PlayNowDropdown");
    if (!app.IsShown("Image_DropdownList"))
        GTEST_SKIP() << "the list did not open";
    const auto open = measure();
    ASSERT_TRUE(app.IsShown("Image_DropdownList"));
    const auto items = Descendants(*app.GetStage().GetWindow().Canvas().Item()).size();
    for (const auto& [name, row] : {std::pair{"closed", closed}, std::pair{"open", open}})
        std::printf("| %-20s | %-6s | %6zu | %13.3f | %12.3f | %12.3f | %12.1f |\n",
                    MainClient::FindGame(GetParam())->Name, name, items, row[0], row[1], row[2], row[3]);
}

INSTANTIATE_TEST_SUITE_P(, PlayNowList,
                         testing::Values(GameType::Poker, GameType::BandarSakong, GameType::DominoDealer,
                                         GameType::Baccarat),
                         NameOfGame);

} // namespace
} // namespace Nimbra::Testing
