// The references that the app is measured against: a bare Qt Quick window with one field and one button, for start-up;
// and with --table, a felt, nine seat pictures and one turn ring running, for the share of a core while a table moves.

#include "ResidentMemory.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QTimer>

#include <chrono>
#include <ctime>
#include <iostream>

namespace {

constexpr const char* SignIn = R"(
    import QtQuick
    import QtQuick.Controls.Material
    Window {
        width: 1280; height: 720; visible: true
        Column { TextField { placeholderText: "Name" } Button { text: "Sign in" } }
    })";

// As the app draws a turn ring: an arc, multisampled where a graphics card draws it, drained over a turn of 15 s.
constexpr const char* Table = R"(
    import QtQuick
    import QtQuick.Shapes
    Window {
        id: window
        width: 1280; height: 720; visible: true
        Image { anchors.fill: parent; source: "file:" + art + "/felts/green.svg"; sourceSize: Qt.size(1280, 720) }
        Repeater {
            model: 9
            Image {
                required property int index
                readonly property real angle: 2 * Math.PI * index / 9
                x: 640 + 500 * Math.cos(angle) - 44; y: 330 + 260 * Math.sin(angle) - 44
                width: 88; height: 88
                source: "file:" + art + "/avatars/" + (index < 8 ? index : "default") + ".svg"
                sourceSize: Qt.size(88, 88)
            }
        }
        Item {
            id: ring
            property real fill: 1
            x: 640 + 500 - 50; y: 330 - 50; width: 100; height: 100
            NumberAnimation on fill { from: 1; to: 0; duration: 15000; loops: Animation.Infinite }
            Shape {
                anchors.fill: parent
                layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
                layer.samples: 4
                layer.smooth: true
                ShapePath {
                    strokeColor: Qt.rgba(1 - ring.fill, ring.fill, 0, 1); strokeWidth: 7
                    fillColor: "transparent"; capStyle: ShapePath.RoundCap
                    PathAngleArc {
                        centerX: 50; centerY: 50; radiusX: 46.5; radiusY: 46.5
                        startAngle: -90; sweepAngle: 360 * ring.fill
                    }
                }
            }
        }
    })";

/// The share of a core that this process takes over `seconds` of real time, and the frames that the window swaps.
void MeasureShareOfACore(QQuickWindow& window, int seconds) {
    auto frames = std::make_shared<int>(0);
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [frames] { ++*frames; });
    const std::clock_t before = std::clock();
    QTimer::singleShot(seconds * 1000, &window, [&window, frames, before, seconds] {
        const double share = 100.0 * static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC / seconds;
        const bool isSoftware = window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
        std::cout << "share " << share << " frames " << *frames << " drawing " << (isSoftware ? "software" : "OpenGL")
                  << std::endl;
        QCoreApplication::quit();
    });
}

/// The moment, on the system's clock, as the app notes the steps of its start for bench/startup.
void PrintStep(const char* step, std::chrono::system_clock::time_point at) {
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::microseconds>(at.time_since_epoch());
    std::cout << "step " << step << ' ' << sinceEpoch.count() << '\n';
}

} // namespace

int main(int argc, char** argv) {
    const auto started = std::chrono::system_clock::now();
    const QGuiApplication application(argc, argv);
    const auto applicationMade = std::chrono::system_clock::now();
    const QStringList arguments = QCoreApplication::arguments();
    QQmlApplicationEngine engine;
    const bool isTable = arguments.contains(u"--table");
    engine.rootContext()->setContextProperty("art", QStringLiteral(NIMBRA_ART_FOLDER));
    engine.loadData(isTable ? Table : SignIn);
    const auto loaded = std::chrono::system_clock::now();
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (!window)
        return EXIT_FAILURE;
    if (arguments.contains(u"--quit-after-first-frame")) {
        QObject::connect(window, &QQuickWindow::frameSwapped, &application, [=] {
            const auto drawn = std::chrono::system_clock::now();
            std::cout << "drawn " << ResidentKilobytes() << '\n';
            for (const auto& [step, at] :
                 {std::pair{"main", started}, {"application", applicationMade}, {"scene", loaded}, {"drawn", drawn}})
                PrintStep(step, at);
            if (QCoreApplication::arguments().contains(u"--breakdown"))
                std::cout << ResidentParts::OfThisProcess().Row("the bare window, signing in") << '\n';
            std::cout << std::flush;
            QCoreApplication::quit();
        });
    }
    if (const qsizetype at = arguments.indexOf(u"--share-of-a-core"); at > 0 && at + 1 < arguments.size()) {
        // A second for the start to settle, then the figure.
        const int seconds = arguments[at + 1].toInt();
        QTimer::singleShot(1000, window, [window, seconds] { MeasureShareOfACore(*window, seconds); });
    }
    return QGuiApplication::exec();
}
