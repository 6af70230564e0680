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

#include <iostream>
#include <unistd.h>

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
    if (!AreSettingsSound(catalogue))
        return EXIT_FAILURE;
    PrepareForWebView();
    const QGuiApplication application(argc, argv);
    FindFontsAhead();
    SetUpDrawing();

    const auto http = MakeHttp();
    const auto sockets = MakeWebSocketFactory();
    const auto audio = MakeAudio();
    const auto device = MakeDevice();
    const auto storedSettings = MakeStoredSettings();
    const auto random = MakeRandom();
    Clock clock;
    Stage stage(clock, {*http, *sockets, *audio, *device, *storedSettings, *random}, std::move(catalogue));

    Scope running;
    QQuickWindow& window = stage.GetWindow().Native();
    stage.OnAppQuit.Subscribe(running, [] { QTimer::singleShot(0, &QCoreApplication::quit); });
    QObject::connect(&application, &QCoreApplication::aboutToQuit, &window, [&stage] { stage.Quit(); });
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, PrepareAudio, Qt::SingleShotConnection);
    if (QCoreApplication::arguments().contains(u"--quit-after-first-frame")) {
        QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&stage] {
            std::cout << "drawn" << std::endl;
            stage.Quit();
        });
    }

    stage.Load(firstScene);
    FramePump pump(clock, stage.GetWindow()); // Its first step loads the scene.
    if (!stage.ActiveInstaller())
        return EXIT_FAILURE;
    window.show();
    return QGuiApplication::exec();
}

} // namespace Nimbra
