#include "engine/scene/Application.h"

#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Drawing.h"
#include "engine/scene/FramePump.h"
#include "engine/scene/Stage.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQuickWindow>
#include <QThreadPool>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace Nimbra {
namespace {

/// The web view is loaded at first use, but what it needs of the process must be settled before the app exists.
void PrepareForWebView() {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QLoggingCategory::setFilterRules("qt.webenginecontext.info=false");
    if (geteuid() == 0) // Its sandbox refuses to start as root.
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

/// Reads the system's font configuration on a worker while the first scene is made, rather than at its first text.
void FindFontsAhead() {
    QThreadPool::globalInstance()->start([] { QFontDatabase::families(); });
}

/// For the start-up's measurement: the moments at which each step of the start ended, on the system's clock, for
/// bench/startup to set against the moment it started the process.
class StartSteps {
public:
    explicit StartSteps(bool isNoting) : _isNoting(isNoting) { Note("main"); }

    void Note(const char* step) {
        if (_isNoting)
            _steps.emplace_back(step, std::chrono::system_clock::now());
    }

    /// "drawn <resident kB>", then "step <name> <µs since the epoch>" for each step.
    void Print() const {
        long pages = 0;
        long resident = 0;
        std::ifstream("/proc/self/statm") >> pages >> resident;
        std::cout << "drawn " << resident * (sysconf(_SC_PAGESIZE) / 1024) << '\n';
        for (const auto& [step, at] : _steps) {
            const auto sinceEpoch = std::chrono::duration_cast<std::chrono::microseconds>(at.time_since_epoch());
            std::cout << "step " << step << ' ' << sinceEpoch.count() << '\n';
        }
        std::cout << std::flush;
    }

private:
    bool _isNoting;
    std::vector<std::pair<const char*, std::chrono::system_clock::time_point>> _steps;
};

bool AreSettingsSound(const SceneCatalogue& catalogue) {
    const QStringList problems = SettingProblems(Settings::Current(), catalogue);
    for (const QString& problem : problems)
        Log::Error(problem);
    return problems.isEmpty();
}

} // namespace

QStringList SettingProblems(const Settings& settings, const SceneCatalogue& catalogue) {
    QStringList problems = settings.Problems;
    // An empty one is reported already.
    if (!settings.PokerScene.isEmpty() && !catalogue.Entries().contains(settings.PokerScene))
        problems.append("The setting NIMBRA_POKER_SCENE is malformed: it must be the name of a poker table's scene.");
    return problems;
}

int RunApplication(int argc, char** argv, SceneCatalogue catalogue, const QString& firstScene) {
    const bool quitsAfterFirstFrame =
        std::find(argv, argv + argc, std::string_view("--quit-after-first-frame")) != argv + argc;
    StartSteps steps(quitsAfterFirstFrame);
    if (!AreSettingsSound(catalogue))
        return EXIT_FAILURE;
    PrepareForWebView();
    const QGuiApplication application(argc, argv);
    steps.Note("application");
    FindFontsAhead();
    SetUpDrawing();
    steps.Note("drawing");

    const auto http = MakeHttp();
    const auto sockets = MakeWebSocketFactory();
    const auto audio = MakeAudio();
    const auto device = MakeDevice();
    const auto storedSettings = MakeStoredSettings();
    const auto random = MakeRandom();
    Clock clock;
    Stage stage(clock, {*http, *sockets, *audio, *device, *storedSettings, *random}, std::move(catalogue));
    steps.Note("stage");

    Scope running;
    QQuickWindow& window = stage.GetWindow().Native();
    stage.OnAppQuit.Subscribe(running, [] { QTimer::singleShot(0, &QCoreApplication::quit); });
    QObject::connect(&application, &QCoreApplication::aboutToQuit, &window, [&stage] { stage.Quit(); });
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, PrepareAudio, Qt::SingleShotConnection);
    if (quitsAfterFirstFrame) {
        QObject::connect(
            &window, &QQuickWindow::frameSwapped, &window,
            [&stage, &steps] {
                steps.Note("drawn");
                steps.Print();
                stage.Quit();
            },
            Qt::SingleShotConnection);
    }

    stage.Load(firstScene);
    FramePump pump(clock, stage.GetWindow()); // Its first step loads the scene.
    if (!stage.ActiveInstaller())
        return EXIT_FAILURE;
    steps.Note("scene");
    window.show();
    return QGuiApplication::exec();
}

} // namespace Nimbra
