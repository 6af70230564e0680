#pragma once

#include "engine/platform/Localization.h"
#include "engine/scene/Installer.h"
#include "support/FakeAudio.h"
#include "support/FakeDevice.h"
#include "support/FakeHttp.h"
#include "support/FakeRandom.h"
#include "support/FakeStoredSettings.h"
#include "support/FakeWebSocket.h"

#include <gmock/gmock.h>

namespace Nimbra {
class Stage;
}

namespace Nimbra::Testing {

class FakeWebView final : public IWebView {
public:
    void Open(WebPage page) override { Opened.push_back(std::move(page)); }
    std::vector<WebPage> Opened;
};

/// Where screenshots are saved: build/screenshots.
QString ScreenshotFolder();

/// Plays real scenes offscreen as a person would, on a clock that it steps by hand.
///
/// Things are named by `objectName`: "seat3/nameText" looks in steps, a visible match is preferred to a hidden one,
/// spawned things count, and "row[2]" is the third visible match. An action that a person could not take throws, which
/// fails the test. So does any QML warning, and any error thrown by a handler unless `AllowErrors` was called.
class Driver {
public:
    struct Options {
        std::function<void(SceneCatalogue&)> AddScenes;
        /// What to use in place of the fakes below.
        IHttp* Http = nullptr;
        IWebSocketFactory* Sockets = nullptr;
    };
    static constexpr Seconds FrameTime = 1s / 60.0;

    explicit Driver(const Options& options);
    explicit Driver(void (*addScenes)(SceneCatalogue&)) : Driver(Options{addScenes}) {}
    ~Driver();

    /// Loads a scene, and throws if that fails.
    void Open(const QString& scene);
    [[nodiscard]] QString SceneName() const;
    [[nodiscard]] Platform& GetPlatform() const;
    [[nodiscard]] Stage& GetStage() const;
    template <class T>
    [[nodiscard]] T& InstallerAs() const {
        return dynamic_cast<T&>(ActiveInstaller());
    }

    void Step(int frames = 1);
    /// Brings Qt's animations to the clock's time, as `Step` does, for a run in which something else steps the clock.
    void AdvanceAnimations();
    void Pass(Seconds duration);
    /// Steps until the condition holds, and throws if it does not within `limit` of stepped time.
    void Until(const std::function<bool()>& condition, Seconds limit = 120s, const QString& what = "the condition");
    void UntilShown(const QString& path, Seconds limit = 120s);
    void UntilHidden(const QString& path, Seconds limit = 120s);
    void UntilScene(const QString& scene, Seconds limit = 120s);
    /// Raised before each step of the clock: the moment to let real network traffic arrive.
    Event<> BeforeStep;

    /// Real pointer events, followed by one frame. Throws if the thing is hidden, disabled, covered or off the screen.
    void Tap(const QString& path);
    /// Taps the first match that a person could tap, if there is one.
    bool TryTap(const QString& path);
    /// As `Tap`, at a point given in shares of its width and height, for something that is partly covered.
    void TapAt(const QString& path, double shareX, double shareY);
    /// Presses its centre and holds it, as `Tap` does, for what may happen before the finger lifts; `Release` lets go
    /// where it pressed, followed by one frame.
    QPoint PressAndHold(const QString& path);
    void Release(QPoint point);
    /// Presses its centre, moves by `offset` (canvas units, y up) over a few frames, and lets go.
    void Drag(const QString& path, Point offset);
    /// Drags a slider's thumb to this share of its travel.
    void Slide(const QString& path, double share);
    /// Taps some visible, enabled control, covered or not, as a restless thumb would. `choose` picks one of so many.
    void TapAnything(const std::function<int(int count)>& choose);
    void Hover(const QString& path);
    /// Taps a field and replaces its text key by key. Editing is not ended.
    void Type(const QString& path, const QString& text);
    void PressKey(Qt::Key key);

    /// Throws if there is no such thing.
    [[nodiscard]] Node Find(const QString& path) const;
    [[nodiscard]] std::vector<Node> FindAllVisible(const QString& path) const;
    /// It exists, it and its ancestors are shown, and it is not fully transparent.
    [[nodiscard]] bool IsShown(const QString& path) const;
    /// It is shown and enabled. Only `Tap` finds out whether something covers it.
    [[nodiscard]] bool CanTap(const QString& path) const;
    [[nodiscard]] QString Text(const QString& path) const;
    /// Whether some visible label holds this text.
    [[nodiscard]] bool Sees(const QString& text) const;
    [[nodiscard]] QStringList VisibleTexts() const;
    /// Each shown item of these paths, in their order, as its path and its text: "callButton Call: 150".
    [[nodiscard]] QStringList ShownWithTexts(const QStringList& paths) const;

    /// Saves build/screenshots/<name>.png at 1280 x 720, and <name>.phone.png at 800 x 360; with the environment
    /// variable NIMBRA_SCREENSHOT_TABLET, also <name>.tablet.png at 4:3. A raw or missing key on screen fails the test.
    void Screenshot(const QString& name);
    /// The screen as it looks at this size, which stays. Fails the test for a raw or missing key, as `Screenshot` does.
    [[nodiscard]] QImage Grab(QSize screen, const QString& name);
    void Resize(QSize screen);
    /// Whether the window draws the frames that it asks for. It does not at first, which makes tests much quicker.
    void SetDrawing(bool isDrawing);
    /// Lets the window draw for a while, and counts its frames.
    [[nodiscard]] int FramesDrawnDuring(Seconds duration);

    /// Every line of the engine's log. They are printed when the test fails, or always with NIMBRA_TEST_LOG set.
    [[nodiscard]] const QStringList& LogLines() const;
    [[nodiscard]] bool Logged(const QString& text) const;
    void AllowErrors();
    /// For a long run, whose log would otherwise be what grows.
    void ForgetLog();

    Nimbra::Clock Clock;
    FakeHttp Http;
    FakeWebSocketFactory Sockets;
    FakeAudio Audio;
    FakeDevice Device;
    FakeStoredSettings StoredSettings;
    FakeRandom Random;
    FakeWebView WebView;

private:
    [[nodiscard]] Installer& ActiveInstaller() const;
    QPoint Press(const QString& path, double shareX, double shareY);
    void MoveAndRelease(QPoint from, QPoint to);

    struct Rig;
    std::unique_ptr<Rig> _rig;
};

} // namespace Nimbra::Testing
