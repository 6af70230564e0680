/*
 * Decides whether Qt Quick draws with its software scene graph. SetUpDrawing gathers the facts,
 * probing OpenGL through a temporary offscreen surface, and ChooseDrawing turns them into a choice
 * without touching the driver or Qt's settings. Only the software outcome is passed on to
 * QQuickWindow; the other leaves Qt's settings as they are.
 */
#include "engine/scene/Drawing.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>

#include <algorithm>
#include <array>

namespace Nimbra {
namespace {

/// GL_RENDERER of the context that Qt shares among windows, which it makes with the application when asked to, or of
/// one made for the question.
std::optional<QString> OpenGLRenderer() {
    QOpenGLContext* context = QOpenGLContext::globalShareContext();
    QOpenGLContext ownContext;
    if (!context || !context->isValid()) {
        if (!ownContext.create())
            return std::nullopt;
        context = &ownContext;
    }
    QOffscreenSurface surface;
    surface.setFormat(context->format());
    surface.create();
    if (!surface.isValid() || !context->makeCurrent(&surface))
        return std::nullopt;
    const auto* renderer = reinterpret_cast<const char*>(context->functions()->glGetString(GL_RENDERER));
    // The name is copied while the context is still current, since the driver owns the characters;
    // a null answer leaves this nullopt.
    std::optional<QString> name;
    if (renderer)
        name = QString::fromUtf8(renderer);
    context->doneCurrent();
    return name;
}

} // namespace

bool IsDrawnByProcessor(const QString& renderer) {
    static constexpr std::array rasterisers{"llvmpipe", "softpipe", "swrast", "software rasterizer", "gdi generic"};
    return std::ranges::any_of(
        rasterisers, [&](const char* name) { return renderer.contains(QLatin1String(name), Qt::CaseInsensitive); });
}

Drawing ChooseDrawing(const DrawingFacts& facts) {
    if (!facts.QuickBackend.isEmpty() || !facts.RhiBackend.isEmpty())
        return Drawing::AsQtChooses;
    // The order matters: the test for a value guards both dereferences after it.
    if (!facts.OpenGLRenderer || facts.OpenGLRenderer->isEmpty() || IsDrawnByProcessor(*facts.OpenGLRenderer))
        return Drawing::Software;
    return Drawing::AsQtChooses;
}

Drawing SetUpDrawing() {
    DrawingFacts facts{.QuickBackend = qEnvironmentVariable("QT_QUICK_BACKEND"),
                       .RhiBackend = qEnvironmentVariable("QSG_RHI_BACKEND")};
    // When this is skipped, the renderer stays nullopt, which alone would mean Software, but
    // ChooseDrawing returns on the backend names before it looks.
    if (facts.QuickBackend.isEmpty() && facts.RhiBackend.isEmpty())
        facts.OpenGLRenderer = OpenGLRenderer();
    const Drawing drawing = ChooseDrawing(facts);
    if (drawing == Drawing::Software)
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    return drawing;
}

} // namespace Nimbra
