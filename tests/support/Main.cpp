/*
 * Runs the linked Google tests inside one Qt application that draws offscreen with the software
 * renderer.
 */
#include <QGuiApplication>
#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
