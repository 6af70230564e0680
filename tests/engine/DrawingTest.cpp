/*
 * Checks when the program draws in software and when it leaves the choice to Qt. ChooseDrawing is
 * given its facts as an argument, so a table can stand in for many drivers and environments on any
 * machine. SetUpDrawing then runs on the real platform of the tests, and its effect is read back
 * from Qt Quick.
 */
#include "engine/scene/Drawing.h"

#include <QQuickWindow>
#include <gtest/gtest.h>

namespace Nimbra {
namespace {

TEST(Drawing, SoftwareWhereTheProcessorWouldDrawOpenGLUnlessTheEnvironmentChooses) {
    const std::optional<QString> none;
    // The AMD name mentions LLVM although a graphics card does the drawing, so that word alone
    // must not decide. A missing or empty renderer name counts as having no usable OpenGL.
    const struct {
        DrawingFacts Facts;
        Drawing Expected;
    } cases[] = {
        {{.OpenGLRenderer = "llvmpipe (LLVM 15.0.6, 256 bits)"}, Drawing::Software},
        {{.OpenGLRenderer = "softpipe"}, Drawing::Software},
        {{.OpenGLRenderer = "Software Rasterizer"}, Drawing::Software},
        {{.OpenGLRenderer = "Mesa DRI swrast"}, Drawing::Software},
        {{.OpenGLRenderer = "GDI Generic"}, Drawing::Software},
        {{.OpenGLRenderer = none}, Drawing::Software},
        {{.OpenGLRenderer = ""}, Drawing::Software},
        {{.OpenGLRenderer = "Mesa Intel(R) UHD Graphics 620 (KBL GT2)"}, Drawing::AsQtChooses},
        {{.OpenGLRenderer = "NVIDIA GeForce RTX 3060/PCIe/SSE2"}, Drawing::AsQtChooses},
        {{.OpenGLRenderer = "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)"},
         Drawing::AsQtChooses},
        {{.OpenGLRenderer = "virgl (Intel(R) Iris(R) Xe Graphics)"}, Drawing::AsQtChooses},
        // Whoever names a backend gets it, whatever the driver.
        {{.QuickBackend = "software", .OpenGLRenderer = "NVIDIA GeForce RTX 3060/PCIe/SSE2"}, Drawing::AsQtChooses},
        {{.QuickBackend = "rhi", .OpenGLRenderer = "llvmpipe (LLVM 15.0.6, 256 bits)"}, Drawing::AsQtChooses},
        {{.RhiBackend = "opengl", .OpenGLRenderer = "llvmpipe (LLVM 15.0.6, 256 bits)"}, Drawing::AsQtChooses},
        {{.RhiBackend = "vulkan", .OpenGLRenderer = none}, Drawing::AsQtChooses},
    };
    for (const auto& [facts, expected] : cases) {
        EXPECT_EQ(ChooseDrawing(facts), expected)
            << facts.QuickBackend.toStdString() << " / " << facts.RhiBackend.toStdString() << " / "
            << facts.OpenGLRenderer.value_or("no OpenGL").toStdString();
    }
}

TEST(Drawing, TheTestsOffscreenPlatformHasNoOpenGLAndDrawsInSoftwareUnasked) {
    const QByteArray named = qgetenv("QT_QUICK_BACKEND");
    // A backend named here would settle the choice, as the table above shows, so it has to go
    // before the call.
    qunsetenv("QT_QUICK_BACKEND");
    EXPECT_EQ(SetUpDrawing(), Drawing::Software);
    EXPECT_EQ(QQuickWindow::sceneGraphBackend(), "software");
    qputenv("QT_QUICK_BACKEND", named);
}

} // namespace
} // namespace Nimbra
