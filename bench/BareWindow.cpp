// The reference that the app's start-up is measured against: a bare Qt Quick window with one field and one button.

#include "ResidentMemory.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <iostream>

int main(int argc, char** argv) {
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(R"(
        import QtQuick
        import QtQuick.Controls.Material
        Window {
            width: 1280; height: 720; visible: true
            Column { TextField { placeholderText: "Name" } Button { text: "Sign in" } }
        })");
    const auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (!window)
        return EXIT_FAILURE;
    if (QCoreApplication::arguments().contains(u"--quit-after-first-frame")) {
        QObject::connect(window, &QQuickWindow::frameSwapped, &application, [] {
            std::cout << "drawn " << ResidentKilobytes() << std::endl;
            QCoreApplication::quit();
        });
    }
    return QGuiApplication::exec();
}
