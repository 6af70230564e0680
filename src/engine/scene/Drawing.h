#pragma once

#include <QString>

#include <optional>

namespace Nimbra {

/// What draws the window's scene.
enum class Drawing {
    /// Qt's own choice: OpenGL on Linux, which a graphics card draws.
    AsQtChooses,
    /// Qt's software scene graph, which redraws only what changed. OpenGL that the processor draws redraws the whole
    /// window in every frame while anything moves.
    Software,
};

/// What the choice rests on, read once at start.
struct DrawingFacts {
    /// The environment's QT_QUICK_BACKEND and QSG_RHI_BACKEND: either one, when set, is Qt's to follow.
    QString QuickBackend;
    QString RhiBackend;
    /// OpenGL's GL_RENDERER, or none when no OpenGL context can be made.
    std::optional<QString> OpenGLRenderer;
};

/// Whether this OpenGL renderer runs on the processor, as Mesa's and others' software rasterisers do.
bool IsDrawnByProcessor(const QString& renderer);

/// The software scene graph where OpenGL would be drawn by the processor or cannot be had, unless the environment
/// names a backend; otherwise Qt's choice.
Drawing ChooseDrawing(const DrawingFacts& facts);

/// Reads the facts and makes the choice for every window to come. Call it once the QGuiApplication exists and before
/// any window is made. It asks the driver for its renderer only when the environment leaves the choice open.
Drawing SetUpDrawing();

} // namespace Nimbra
