// A live Hold'em table watched in real time on a display, as a player would watch it: the share of a core that the
// process takes, and the frames that it draws, while the round goes on and once the table is at rest. bench/run runs
// it beside the bare window with a turn ring, on the same display.
//
//   display_bench [--as-qt-chooses]
//
// By default the app's own choice of drawing is made; with --as-qt-chooses, Qt's.

#include "engine/scene/Drawing.h"
#include "engine/scene/FramePump.h"
#include "engine/scene/Stage.h"
#include "player/AppDriver.h"

#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTimer>

#include <ctime>

namespace Nimbra::Testing {
namespace {

struct Share {
    double Percent = 0;
    int Frames = 0;
    QString Load;
};

/// The first figure of the machine's load average, to set beside each figure.
QString LoadAverage() {
    QFile file("/proc/loadavg");
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readLine()).section(' ', 0, 0) : "?";
}

/// Runs the app in real time, as its event loop does: `FramePump` steps the clock, and Qt's animations follow it.
/// The figure is taken over the last `measured` of `settle + measured`.
Share RunInRealTime(AppDriver& app, Seconds settle, Seconds measured) {
    const SiteStepsWithClient site(app);
    const FramePump pump(app.Clock, app.GetStage().GetWindow());
    Scope scope;
    app.Clock.OnFrameEnd.Subscribe(scope, [&app] { app.AdvanceAnimations(); });
    const auto run = [](Seconds duration) {
        QEventLoop loop;
        QTimer::singleShot(std::chrono::duration_cast<std::chrono::milliseconds>(duration), &loop, &QEventLoop::quit);
        loop.exec();
    };
    run(settle);
    Share share;
    const QObject counter;
    QObject::connect(&app.GetStage().GetWindow().Native(), &QQuickWindow::frameSwapped, &counter,
                     [&share] { ++share.Frames; });
    const std::clock_t before = std::clock();
    run(measured);
    share.Percent = 100.0 * static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC / measured.count();
    share.Load = LoadAverage();
    return share;
}

int Run(bool isQtsChoice) {
    AppDriver app;
    app.SetDrawing(true);
    app.Watch(GameType::Poker);
    const Share watching = RunInRealTime(app, 3s, 10s);

    app.ServerTable().StopRoutines();
    app.Pass(30s); // Countdowns and bubbles run out.
    const Share resting = RunInRealTime(app, 1s, 5s);

    const QQuickWindow& window = app.GetStage().GetWindow().Native();
    const bool isSoftware = window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    std::printf("| %-28s | %-8s | %11.1f | %6d | %5s | %14d | %12.1f | %5s |\n",
                isQtsChoice ? "the app, as Qt chooses" : "the app", isSoftware ? "software" : "OpenGL",
                watching.Percent, watching.Frames, qPrintable(watching.Load), resting.Frames, resting.Percent,
                qPrintable(resting.Load));
    return EXIT_SUCCESS;
}

} // namespace
} // namespace Nimbra::Testing

int main(int argc, char** argv) {
    qunsetenv("QML_DISABLE_DISK_CACHE");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    const QGuiApplication application(argc, argv);
    const bool isQtsChoice = QCoreApplication::arguments().contains(u"--as-qt-chooses");
    if (!isQtsChoice)
        Nimbra::SetUpDrawing();
    return Nimbra::Testing::Run(isQtsChoice);
}
