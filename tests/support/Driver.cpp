/*
 * Plays scenes in a Quick window: actions find items by path, send the window mouse and key
 * events, and mostly step the clock so that the result can be read. Waits and drags go through
 * `Step`, which handles Qt's events, moves the clock and the animations by a frame, and lays the
 * window out. The rig holds the stage, log watch and frame gate, and borrows the driver's clock
 * and fakes. A press that cannot reach its item throws, while bad log lines and raw texts are
 * recorded as test failures.
 */
#include "support/Driver.h"

#include "engine/core/Log.h"
#include "engine/scene/Stage.h"
#include "support/ItemSearch.h"

#include <QAnimationDriver>
#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest/QTest>

namespace Nimbra::Testing {
namespace {

constexpr QSize PhoneScreen{800, 360};
constexpr QSize TabletScreen{1024, 768};

[[noreturn]] void Refuse(const QString& reason) {
    throw std::runtime_error(reason.toStdString());
}

/// Makes QML's own animations follow the stepped clock.
class SteppedAnimations final : public QAnimationDriver {
public:
    explicit SteppedAnimations(const Clock& clock) : _clock(clock) { install(); }
    // Counts whole milliseconds from the start, not frame by frame, so cut fractions do not add
    // up: two frames of 16.67 ms give 33, not 32.
    [[nodiscard]] qint64 elapsed() const override { return qint64((_clock.RealNow() - _start) / 1ms); }

private:
    void start() override {
        _start = _clock.RealNow();
        QAnimationDriver::start();
    }

    const Clock& _clock;
    Seconds _start{};
};

/// Drawing every frame in software would take most of a test's time, so frames are drawn only when asked for.
class FrameGate final : public QObject {
public:
    bool IsOpen = false;

private:
    // Returning true swallows the event. Grabbing the window renders without an update request, so
    // screenshots work while the gate is closed.
    bool eventFilter(QObject*, QEvent* event) override { return !IsOpen && event->type() == QEvent::UpdateRequest; }
};

/// Collects the engine's log, and fails the test at a warning from QML or about a picture.
class LogWatch {
public:
    LogWatch() : _previousHandler(qInstallMessageHandler(HearQt)) {
        _previousSink = Log::Redirect([this](Log::Level, const QString& line) { Hear(line); });
    }
    ~LogWatch() {
        qInstallMessageHandler(_previousHandler);
        Log::Redirect(_previousSink);
        // An exception still on its way out has not been recorded as a failure yet, so it is asked
        // for separately.
        if (testing::Test::HasFailure() || std::uncaught_exceptions() > 0)
            std::cerr << "The log ended with:\n"
                      << Lines.last(std::min<qsizetype>(Lines.size(), 30)).join(u'\n').toStdString() << '\n';
    }

    QStringList Lines;
    bool AllowsErrors = false;

private:
    // Static, because Qt takes a plain function here. Only warnings and worse that point to a QML
    // or SVG file or a Quick class fail the test; other messages just go to stderr.
    static void HearQt(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        const bool isOurs = text.contains(u".qml") || text.contains(u".svg") || text.startsWith(u"QQuick") ||
                            QByteArrayView(context.file).endsWith(".qml");
        if (type != QtDebugMsg && type != QtInfoMsg && isOurs)
            ADD_FAILURE() << "QML warning: " << text.toStdString();
        else
            std::cerr << text.toStdString() << '\n';
    }

    void Hear(const QString& line) {
        Lines.append(line);
        if (qEnvironmentVariableIsSet("NIMBRA_TEST_LOG"))
            std::cerr << line.toStdString() << '\n';
        if (!AllowsErrors && line.startsWith(u"Unhandled error"))
            ADD_FAILURE() << line.toStdString();
    }

    QtMessageHandler _previousHandler;
    Log::Sink _previousSink;
};

SceneCatalogue CatalogueOf(const Driver::Options& options) {
    SceneCatalogue catalogue;
    options.AddScenes(catalogue);
    return catalogue;
}

} // namespace

// Members are built in this order and destroyed in reverse. The log watch comes first so that it
// hears the stage being built and torn down, and the references at the end need the finished
// stage.
struct Driver::Rig {
    Rig(Driver& driver, const Options& options)
        : Animations(driver.Clock),
          Stage(driver.Clock,
                {options.Http ? *options.Http : driver.Http, options.Sockets ? *options.Sockets : driver.Sockets,
                 driver.Audio, driver.Device, driver.StoredSettings, driver.Random, &driver.WebView},
                CatalogueOf(options)) {}

    LogWatch Log;
    SteppedAnimations Animations;
    FrameGate Gate;
    Nimbra::Stage Stage;
    QQuickWindow& Window = Stage.GetWindow().Native();
    QQuickItem& Root = *Window.contentItem();
};

Driver::Driver(const Options& options) : _rig(std::make_unique<Rig>(*this, options)) {
    // Installed before the window is shown, so that its first request for a frame is held back
    // too.
    _rig->Window.installEventFilter(&_rig->Gate);
    _rig->Window.show();
    _rig->Window.requestActivate();
    QCoreApplication::processEvents();
}

Driver::~Driver() = default;

void Driver::Open(const QString& scene) {
    _rig->Stage.Load(scene);
    Step();
    // `Step` does not return while the scene is being read. A scene that has already handed over
    // to another within that frame is refused too.
    if (SceneName() != scene)
        Refuse(scene + " did not load");
}

QString Driver::SceneName() const {
    return _rig->Stage.ActiveSceneName();
}

Platform& Driver::GetPlatform() const {
    return _rig->Stage.GetPlatform();
}

Stage& Driver::GetStage() const {
    return _rig->Stage;
}

Installer& Driver::ActiveInstaller() const {
    if (!_rig->Stage.ActiveInstaller())
        Refuse("No scene is loaded");
    return *_rig->Stage.ActiveInstaller();
}

void Driver::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // Reading a scene takes real time but no clock time: events are handled at least once, and
        // again until it is done.
        do
            QCoreApplication::processEvents();
        while (_rig->Stage.IsReadingScene());
        BeforeStep.Raise();
        Clock.Step(FrameTime);
        AdvanceAnimations();
        // `processEvents` leaves deferred deletions waiting when no event loop runs around it, so
        // they are delivered here; otherwise items dropped with `deleteLater` would linger and
        // could still be found.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        _rig->Stage.GetWindow().LayOut();
    }
}

void Driver::AdvanceAnimations() {
    if (_rig->Animations.isRunning())
        _rig->Animations.advance();
}

void Driver::Pass(Seconds duration) {
    for (const Seconds end = Clock.RealNow() + duration; !HasReached(Clock.RealNow(), end);)
        Step();
}

void Driver::Until(const std::function<bool()>& condition, Seconds limit, const QString& what) {
    // The condition is asked before the limit, so one that already holds costs no step, and one
    // that comes true on the last step still counts.
    for (const Seconds end = Clock.RealNow() + limit; !condition(); Step()) {
        if (HasReached(Clock.RealNow(), end)) {
            Screenshot("failure");
            Refuse(QStringLiteral("Waited in vain for %1; see build/screenshots/failure.png").arg(what));
        }
    }
}

void Driver::UntilShown(const QString& path, Seconds limit) {
    Until([&] { return IsShown(path); }, limit, path + " to show");
}

void Driver::UntilHidden(const QString& path, Seconds limit) {
    Until([&] { return !IsShown(path); }, limit, path + " to hide");
}

void Driver::UntilScene(const QString& scene, Seconds limit) {
    Until([&] { return SceneName() == scene; }, limit, "the scene " + scene);
}

QPoint Driver::Press(const QString& path, double shareX, double shareY) {
    _rig->Stage.GetWindow().LayOut();
    // A guarded pointer, because the press itself may delete the item; it then reads as null.
    const QPointer<QQuickItem> item = Find(path).Item();
    if (!CanBeSeen(*item))
        Refuse(path + " is hidden");
    if (!item->isEnabled())
        Refuse(path + " is disabled");
    const QPoint point = item->mapToScene({item->width() * shareX, item->height() * shareY}).toPoint();
    if (!QRect({}, _rig->Window.size()).contains(point))
        Refuse(path + " is off the screen");

    QTest::mousePress(&_rig->Window, Qt::LeftButton, {}, point);
    const QQuickItem* taker = _rig->Window.mouseGrabberItem();
    const bool hasGone = !item || !item->isVisible(); // Some buttons act, and hide, on the press.
    // The press must land on the item or on something inside it, such as a mouse area of its own.
    // No grabber at all means that nothing there took the press.
    if (!hasGone && taker != item && !item->isAncestorOf(taker))
        Refuse(taker ? path + " is covered by " + Node(_rig->Window.mouseGrabberItem()).Path()
                     : path + " takes no taps");
    return point;
}

// Steps before each of the eight moves, before the release and after it, ten frames in all, so
// that the item under the finger sees movement over time rather than a jump. A drag of 80 pixels
// moves 10 at a time.
void Driver::MoveAndRelease(QPoint from, QPoint to) {
    constexpr int moves = 8;
    for (int move = 1; move <= moves; ++move) {
        Step();
        QTest::mouseMove(&_rig->Window, from + (to - from) * (double(move) / moves));
    }
    Step();
    QTest::mouseRelease(&_rig->Window, Qt::LeftButton, {}, to);
    Step();
}

void Driver::Tap(const QString& path) {
    TapAt(path, 0.5, 0.5);
}

// Asks who would take a tap instead of pressing to find out, so a covered match is passed over and
// the next one tried. When it returns false no frame has passed, so a loop around it must step by
// itself.
bool Driver::TryTap(const QString& path) {
    for (QQuickItem* item : Matches(_rig->Root, path)) {
        const QPointF centre = item->mapToScene(item->boundingRect().center());
        const QQuickItem* taker = CanBeSeen(*item) ? TakerAt(_rig->Root, centre) : nullptr;
        if (taker && (taker == item || item->isAncestorOf(taker))) {
            QTest::mouseClick(&_rig->Window, Qt::LeftButton, {}, centre.toPoint());
            Step();
            return true;
        }
    }
    return false;
}

void Driver::TapAt(const QString& path, double shareX, double shareY) {
    const QPoint point = Press(path, shareX, shareY);
    QTest::mouseRelease(&_rig->Window, Qt::LeftButton, {}, point);
    Step();
}

QPoint Driver::PressAndHold(const QString& path) {
    return Press(path, 0.5, 0.5);
}

void Driver::Release(QPoint point) {
    QTest::mouseRelease(&_rig->Window, Qt::LeftButton, {}, point);
    Step();
}

void Driver::Drag(const QString& path, Point offset) {
    const QPoint from = Press(path, 0.5, 0.5);
    // The offset's y points up and the window's down, hence the minus. At a scale of 0.5 an offset
    // of (10, 20) becomes (5, -10) pixels.
    MoveAndRelease(from, from + (QPointF(offset.X, -offset.Y) * _rig->Stage.GetWindow().Canvas().Scale()).toPoint());
}

void Driver::Slide(const QString& path, double share) {
    const QQuickItem& slider = *Find(path).Item();
    const bool isVertical = slider.height() > slider.width();
    const auto* thumb = slider.property("handle").value<QQuickItem*>();
    const double length = std::max(slider.width(), slider.height());
    const double margin = slider.property(isVertical ? "topPadding" : "leftPadding").toDouble() +
                          (thumb ? (isVertical ? thumb->height() : thumb->width()) / 2 : 0);
    // The thumb's centre travels between the margins. With a length of 200, a padding of 6 and a
    // thumb 28 wide the margin is 20, so a share of 0.25 lies at 20 + 0.25 * 160 = 60. Shares of 0
    // and 1 aim at the slider's very ends, past that travel.
    const double along = share <= 0 ? 0 : share >= 1 ? length : margin + share * (length - 2 * margin);
    const QPointF end = isVertical ? QPointF(slider.width() / 2, length - along) : QPointF(along, slider.height() / 2);
    const QPoint to = slider.mapToScene(end).toPoint();
    MoveAndRelease(Press(path, 0.5, 0.5), to);
}

// `choose` must return from 0 to one less than the count, or `at` throws. No step follows, which
// is left to the caller, and a chosen control whose centre is off the screen is not tapped.
void Driver::TapAnything(const std::function<int(int)>& choose) {
    std::vector<QQuickItem*> controls = Descendants(_rig->Root);
    std::erase_if(controls, [](const QQuickItem* item) {
        const bool isControl = item->inherits("QQuickControl") || item->inherits("QQuickMouseArea");
        return !isControl || item->objectName().isEmpty() || !item->isEnabled() || !CanBeSeen(*item);
    });
    if (controls.empty())
        return;
    const QQuickItem& control = *controls.at(static_cast<std::size_t>(choose(static_cast<int>(controls.size()))));
    const QPoint centre = control.mapToScene(control.boundingRect().center()).toPoint();
    if (QRect({}, _rig->Window.size()).contains(centre))
        QTest::mouseClick(&_rig->Window, Qt::LeftButton, {}, centre);
}

void Driver::Hover(const QString& path) {
    const QQuickItem& item = *Find(path).Item();
    QTest::mouseMove(&_rig->Window, item.mapToScene(item.boundingRect().center()).toPoint());
    Step();
}

void Driver::Type(const QString& path, const QString& text) {
    Tap(path);
    // With everything selected the first letter replaces the old text; an empty text has no first
    // letter, so Backspace clears the field.
    QTest::keySequence(&_rig->Window, QKeySequence::SelectAll);
    if (text.isEmpty())
        QTest::keyClick(&_rig->Window, Qt::Key_Backspace);
    for (const QChar letter : text)
        QTest::sendKeyEvent(QTest::Click, &_rig->Window, Qt::Key_unknown, QString(letter), Qt::NoModifier);
    Step();
}

void Driver::PressKey(Qt::Key key) {
    QTest::keyClick(&_rig->Window, key);
    Step();
}

Node Driver::Find(const QString& path) const {
    const std::vector<QQuickItem*> matches = Matches(_rig->Root, path);
    if (matches.empty())
        Refuse(SceneName() + " has nothing named " + path);
    return Node(matches.front());
}

std::vector<Node> Driver::FindAllVisible(const QString& path) const {
    std::vector<Node> nodes;
    for (QQuickItem* item : Matches(_rig->Root, path)) {
        if (CanBeSeen(*item))
            nodes.emplace_back(item);
    }
    return nodes;
}

bool Driver::IsShown(const QString& path) const {
    return !FindAllVisible(path).empty();
}

bool Driver::CanTap(const QString& path) const {
    // `IsShown` comes first because `Find` would throw for a path that matches nothing.
    return IsShown(path) && Find(path).IsInteractable();
}

QString Driver::Text(const QString& path) const {
    return Find(path).Get("text").toString();
}

bool Driver::Sees(const QString& text) const {
    return !VisibleTexts().filter(text).isEmpty();
}

QStringList Driver::VisibleTexts() const {
    QStringList texts;
    for (const QQuickItem* item : Descendants(_rig->Root)) {
        if ((item->inherits("QQuickText") || item->inherits("QQuickTextInput")) && CanBeSeen(*item))
            texts.append(item->property("text").toString());
    }
    return texts;
}

QStringList Driver::ShownWithTexts(const QStringList& paths) const {
    QStringList shown;
    for (const QString& path : paths) {
        for (const Node& node : FindAllVisible(path))
            shown << path + " " + node.Get("text").toString();
    }
    return shown;
}

QString ScreenshotFolder() {
    return QStringLiteral(NIMBRA_SCREENSHOT_FOLDER);
}

void Driver::Screenshot(const QString& name) {
    const QString stem = ScreenshotFolder() + u'/' + name;
    QDir().mkpath(QFileInfo(stem).path());
    const QSize screen = _rig->Window.size();
    const auto save = [&](QSize size, const char* ending) {
        constexpr int quickCompression = 85;
        EXPECT_TRUE(Grab(size, name).save(stem + ending, "PNG", quickCompression));
    };
    save({int(CanvasSize.Width), int(CanvasSize.Height)}, ".png");
    save(PhoneScreen, ".phone.png");
    if (qEnvironmentVariableIsSet("NIMBRA_SCREENSHOT_TABLET"))
        save(TabletScreen, ".tablet.png");
    // `Grab` leaves the window at the size it was given.
    Resize(screen);
}

QImage Driver::Grab(QSize screen, const QString& name) {
    Resize(screen);
    for (const QString& text : VisibleTexts()) {
        if (text.startsWith(u'^') || text.contains(u"Translation missing"))
            ADD_FAILURE() << name.toStdString() << " shows \"" << text.toStdString() << '"';
    }
    return _rig->Window.grabWindow();
}

void Driver::Resize(QSize screen) {
    _rig->Window.resize(screen);
    QCoreApplication::processEvents();
    _rig->Stage.GetWindow().LayOut();
}

void Driver::SetDrawing(bool isDrawing) {
    _rig->Gate.IsOpen = isDrawing;
    // Requests swallowed while the gate was closed do not come back, so a new one is made.
    _rig->Window.update();
}

int Driver::FramesDrawnDuring(Seconds duration) {
    constexpr int longEnoughForAFrameMs = 6;
    SetDrawing(true);
    QTest::qWait(10 * longEnoughForAFrameMs);

    int frames = 0;
    // As the connection's context, it ends the connection when it goes out of scope, before
    // `frames` does.
    const QObject counter;
    QObject::connect(&_rig->Window, &QQuickWindow::frameSwapped, &counter, [&frames] { ++frames; });
    // Each step waits 6 ms of real time for a frame, so a second of stepped time takes at least
    // 360 ms.
    for (const Seconds end = Clock.RealNow() + duration; !HasReached(Clock.RealNow(), end); Step())
        QTest::qWait(longEnoughForAFrameMs);
    SetDrawing(false);
    return frames;
}

const QStringList& Driver::LogLines() const {
    return _rig->Log.Lines;
}

bool Driver::Logged(const QString& text) const {
    return !LogLines().filter(text).isEmpty();
}

void Driver::ForgetLog() {
    _rig->Log.Lines.clear();
}

// Holds for the rest of the driver's life, and for unhandled errors alone: QML warnings still fail
// the test.
void Driver::AllowErrors() {
    _rig->Log.AllowsErrors = true;
}

} // namespace Nimbra::Testing
