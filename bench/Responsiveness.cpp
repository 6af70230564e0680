#include "Responsiveness.h"

#include "engine/scene/Stage.h"
#include "framework/ui/Extensions.h"
#include "support/ItemSearch.h"

#include <QEvent>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string_view>

namespace Nimbra::Testing {
namespace {

/// Whether to say on the error stream what each sample tapped or waited for.
bool IsTelling() {
    return qEnvironmentVariableIsSet("NIMBRA_BENCH_DEBUG");
}

using Stopwatch = std::chrono::steady_clock;

/// A control that has sent nothing, as a chip that only chooses or a bet while betting is closed, waits this long
/// before it is tapped again, so that the others have their turn.
constexpr Seconds SilentPause = 5s;

/// A control that a tap at `Centre` would reach, found by its path.
struct Tappable {
    QQuickItem* Item = nullptr;
    QPointF Centre;
    const char* Path = nullptr;
};

/// The first of the controls that a tap at its centre would reach, visible and enabled.
Tappable FirstTappable(QQuickItem& root, std::span<const char* const> controls,
                       const std::map<std::string_view, Stopwatch::time_point>& pausedUntil) {
    for (const char* path : controls) {
        if (const auto paused = pausedUntil.find(path);
            paused != pausedUntil.end() && Stopwatch::now() < paused->second)
            continue;
        for (QQuickItem* item : Matches(root, path)) {
            const QPointF centre = item->mapToScene(item->boundingRect().center());
            const QQuickItem* taker = CanBeSeen(*item) && item->isEnabled() ? TakerAt(root, centre) : nullptr;
            if (taker && (taker == item || item->isAncestorOf(taker)))
                return {item, centre, path};
        }
    }
    return {};
}

/// The label that shows these chips on the plate that bears the player's name, as `AutoPlayer` finds it.
QQuickItem* ChipsLabel(QQuickItem& root, const QString& name, const QString& chips) {
    for (QQuickItem* item : Descendants(root)) {
        if (item->property("text") != name || !CanBeSeen(*item))
            continue;
        for (QQuickItem* label : item->parentItem()->childItems()) {
            if (label->property("text") == chips)
                return label;
        }
    }
    return nullptr;
}

/// Calls back for each event of one type that reaches the watched object, before the object handles it.
class EventWatch final : public QObject {
public:
    EventWatch(QObject& watched, QEvent::Type type, std::function<void()> seen)
        : _watched(&watched), _type(type), _seen(std::move(seen)) {
        watched.installEventFilter(this);
    }
    EventWatch(const EventWatch&) = delete;
    EventWatch& operator=(const EventWatch&) = delete;
    ~EventWatch() override {
        if (_watched)
            _watched->removeEventFilter(this);
    }

private:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == _type)
            _seen();
        return false;
    }

    QPointer<QObject> _watched;
    QEvent::Type _type;
    std::function<void()> _seen;
};

/// A sample as the error stream tells it: its time and the frames late, and its parts: from the bytes to the end of the
/// client's step that shows them, then to the start of the window's frame, then that frame until it is swapped. A step
/// that was taken as the frame began, because a frame was coming anyway, has no wait of its own.
QString Told(const std::optional<Delay>& shown, const std::optional<Stopwatch::time_point>& arrived,
             const std::optional<Stopwatch::time_point>& stepped, const std::optional<Stopwatch::time_point>& begun) {
    if (!shown)
        return QStringLiteral("not shown");
    QString told = QStringLiteral("%1 ms, %2 late").arg(shown->Ms, 0, 'f', 2).arg(shown->FramesLate);
    if (!arrived || !stepped)
        return told;
    const auto ms = [](Stopwatch::duration span) { return std::chrono::duration<double, std::milli>(span).count(); };
    if (!begun)
        return told + QStringLiteral(" (stepped as the frame began, %1 after the bytes)")
                          .arg(ms(*stepped - *arrived), 0, 'f', 2);
    return told + QStringLiteral(" (the step %1, the wait for the frame %2, the frame %3)")
                      .arg(ms(*stepped - *arrived), 0, 'f', 2)
                      .arg(ms(*begun - *stepped), 0, 'f', 2)
                      .arg(shown->Ms - ms(*begun - *arrived), 0, 'f', 2);
}

} // namespace

RealTime::RealTime(AppDriver& app) : _app(app), _site(app), _pump(app.Clock, app.GetStage().GetWindow()) {
    QObject::connect(&app.GetStage().GetWindow().Native(), &QQuickWindow::frameSwapped, &_context,
                     [this] { ++_swapped; });
}

bool RealTime::Await(const std::function<bool()>& condition, Seconds limit) {
    const Stopwatch::time_point end = Stopwatch::now() + std::chrono::duration_cast<Stopwatch::duration>(limit);
    // Wakes the loop now and then to look at the time; the app's own events wake it otherwise.
    QTimer wakeUp;
    wakeUp.start(5);
    while (!condition()) {
        if (Stopwatch::now() >= end)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

double RealTime::MsSince(Stopwatch::time_point start) {
    return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

std::vector<Delay> RealTime::TapsToWire(std::span<const char* const> controls, int wanted, Seconds limit) {
    QQuickWindow& window = _app.GetStage().GetWindow().Native();
    Stopwatch::time_point pressed;
    int swappedBefore = 0;
    bool isTapping = false;
    std::optional<Delay> sent;
    // What the client sends of itself, as its polls, is no tap's doing.
    std::set<std::int16_t> unprompted;
    Scope scope;
    _app.Wire().OnSent.Subscribe(scope, [&](const StandIn::IncommingMessage& message) {
        if (!isTapping) {
            unprompted.insert(message.OpCode);
        } else if (!sent && !unprompted.contains(message.OpCode)) {
            sent = Delay{MsSince(pressed), _swapped - swappedBefore};
            if (IsTelling())
                std::fprintf(stderr, "  sent op %d\n", message.OpCode);
        }
    });
    constexpr auto timeForPolls = 3s;
    Await([] { return false; }, timeForPolls);

    std::vector<Delay> delays;
    std::map<std::string_view, Stopwatch::time_point> pausedUntil;
    const Stopwatch::time_point end = Stopwatch::now() + std::chrono::duration_cast<Stopwatch::duration>(limit);
    while (std::ssize(delays) < wanted && Stopwatch::now() < end) {
        Await([] { return false; }, 0.1s); // A glance, as a person might give.
        const Tappable found = FirstTappable(*window.contentItem(), controls, pausedUntil);
        if (!found.Item)
            continue;
        const QPointer<QQuickItem> control = found.Item;
        if (IsTelling())
            std::fprintf(stderr, "tap %s\n", found.Path);

        sent.reset();
        isTapping = true;
        swappedBefore = _swapped;
        pressed = Stopwatch::now();
        QTest::mouseClick(&window, Qt::LeftButton, {}, found.Centre.toPoint());
        Await([&] { return sent.has_value(); }, 1s);
        isTapping = false;
        if (sent)
            delays.push_back(*sent);
        else
            pausedUntil[found.Path] = Stopwatch::now() + std::chrono::duration_cast<Stopwatch::duration>(SilentPause);
        // A control that has been answered goes, or is disabled; a second tap before then would be a second bet.
        Await([&] { return !control || !CanBeSeen(*control) || !control->isEnabled(); }, 1s);
    }
    return delays;
}

std::vector<Delay> RealTime::MessagesToScreen(int wanted) {
    StandIn::Table& table = _app.ServerTable();
    const StandIn::Guest& player = *table.Guests().at(0);
    QQuickWindow& window = _app.GetStage().GetWindow().Native();
    QPointer<QQuickItem> label;
    Await(
        [&] {
            const std::optional<Decimal> chips = table.ChipsOf(player);
            label = chips ? ChipsLabel(*window.contentItem(), _app.Player.Name, Extensions::ToStringWithCommas(*chips))
                          : nullptr;
            return label != nullptr;
        },
        5s);
    if (!label)
        return {};

    QString expected;
    std::optional<AnyOpCode> told;
    std::optional<Stopwatch::time_point> arrived;
    int swappedBefore = 0;
    bool isWaiting = false;
    bool showsInThisFrame = false;
    std::optional<Delay> shown;
    Scope scope;
    _app.Wire().OnReceived.Subscribe(scope, [&](const QByteArray& frame) {
        if (isWaiting && !arrived && told && StandIn::IncommingMessage::Parse(frame).OpCode == told->Value) {
            arrived = Stopwatch::now();
            swappedBefore = _swapped;
        }
    });
    // Where the time of a sample goes, for the error stream: the client's step that takes the message in and shows
    // it, then the wait for the window to begin a frame, then that frame until it is swapped.
    std::optional<Stopwatch::time_point> stepped;
    std::optional<Stopwatch::time_point> frameBegun;
    _app.Clock.OnFrameEnd.Subscribe(scope, [&] {
        if (arrived && !stepped && label && label->property("text") == expected)
            stepped = Stopwatch::now();
    });
    const EventWatch frameRequests(window, QEvent::UpdateRequest, [&] {
        if (stepped && !frameBegun && !shown)
            frameBegun = Stopwatch::now();
    });
    const QObject context;
    QObject::connect(&window, &QQuickWindow::beforeSynchronizing, &context,
                     [&] { showsInThisFrame = arrived && label && label->property("text") == expected; });
    QObject::connect(&window, &QQuickWindow::frameSwapped, &context, [&] {
        if (isWaiting && !shown && showsInThisFrame)
            shown = Delay{MsSince(*arrived), _swapped - 1 - swappedBefore};
    });

    std::mt19937 random(1);
    std::vector<Delay> delays;
    for (int sample = 0; sample < wanted; ++sample) {
        // The message comes at any moment of a frame.
        Await([] { return false; }, Seconds(std::uniform_real_distribution(0.1, 0.3)(random)));
        const std::optional<Decimal> chips = table.ChipsOf(player);
        if (!chips)
            break;
        // Up and back down, so that the player's money is as it was.
        const Decimal change = sample % 2 == 0 ? 1 : -1;
        expected = Extensions::ToStringWithCommas(*chips + change);
        shown.reset();
        arrived.reset();
        stepped.reset();
        frameBegun.reset();
        isWaiting = true;
        told = table.ChangeChipsOf(player, change);
        Await([&] { return shown.has_value(); }, 1s);
        isWaiting = false;
        if (shown)
            delays.push_back(*shown);
        if (IsTelling())
            std::fprintf(stderr, "chips %s: %s\n", qPrintable(expected),
                         qPrintable(Told(shown, arrived, stepped, frameBegun)));
    }
    return delays;
}

double RealTime::DisplayFrameMs() const {
    const QScreen* screen = _app.GetStage().GetWindow().Native().screen();
    return screen ? 1000 / screen->refreshRate() : 0;
}

QString MedianAndLongest(std::vector<Delay> delays) {
    if (delays.empty())
        return QStringLiteral("-");
    std::ranges::sort(delays, {}, &Delay::Ms);
    return QStringLiteral("%1 (%2)").arg(delays[delays.size() / 2].Ms, 0, 'f', 1).arg(delays.back().Ms, 0, 'f', 1);
}

QString InTime(const std::vector<Delay>& delays) {
    const auto inTime = std::ranges::count(delays, 0, &Delay::FramesLate);
    return QStringLiteral("%1 of %2").arg(inTime).arg(delays.size());
}

QString MostFramesLate(const std::vector<Delay>& delays) {
    if (delays.empty())
        return QStringLiteral("-");
    return QString::number(std::ranges::max(delays, {}, &Delay::FramesLate).FramesLate);
}

} // namespace Nimbra::Testing
