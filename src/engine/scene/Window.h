#pragma once

#include "engine/platform/Input.h"
#include "engine/scene/Node.h"

#include <QObject>

#include <chrono>
#include <map>

class QQmlComponent;
class QQmlEngine;
class QQmlIncubationController;
class QQuickWindow;

namespace Nimbra {

/// The Qt side of the stage: the window, the canvas that is scaled into it, and the QML that is put on the canvas.
class Window : public QObject {
public:
    explicit Window(Input& input);
    ~Window() override;

    [[nodiscard]] QQuickWindow& Native() const { return *_window; }
    [[nodiscard]] Node Canvas() const;

    /// Starts reading "<import>/<type>" on Qt's loader thread, and says whether that is over.
    bool Preload(const QString& qml);
    /// Reads "<import>/<type>" and then makes it, off the canvas, bit by bit in the time that `Prepare(budget)` gives,
    /// for a `Create` of the same scene to take. It replaces a preparation that was under way.
    void Prepare(const QString& qml, const QString& name);
    /// Goes on with the preparation for at most `budget`.
    void Prepare(std::chrono::milliseconds budget);
    /// Puts a new "<import>/<type>" on the canvas, or the one that was prepared under that name, which it finishes
    /// first. Either way a preparation ends here. The caller owns it. Throws a SceneError if the QML is faulty.
    [[nodiscard]] QQuickItem* Create(const QString& qml, const QString& name);

    /// Brings rows, columns and texts up to date now, without waiting for a frame to be drawn.
    void LayOut();
    void Retranslate();
    /// Frees what the QML of an ended scene left behind, and gives the memory back to the system.
    void CollectGarbage();

private:
    class Preparation;

    bool eventFilter(QObject* watched, QEvent* event) override;
    [[nodiscard]] QQuickItem* TakePrepared(const QString& qml, const QString& name);
    void FitCanvas();
    void EndEditingUnlessAt(QPointF position);

    Input& _input;
    std::unique_ptr<QQmlIncubationController> _incubation; ///< Outlives the engine, which it serves.
    std::unique_ptr<QQmlEngine> _engine;
    std::map<QString, std::unique_ptr<QQmlComponent>> _preloaded;
    std::unique_ptr<Preparation> _preparation;
    std::unique_ptr<QQuickWindow> _window;
    std::unique_ptr<QQuickItem> _canvas;
};

} // namespace Nimbra
