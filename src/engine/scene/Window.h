#pragma once

#include "engine/platform/Input.h"
#include "engine/scene/Node.h"

#include <QObject>

#include <map>

class QQmlComponent;
class QQmlEngine;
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
    /// Puts a new "<import>/<type>" on the canvas. The caller owns it. Throws a SceneError if the QML is faulty.
    [[nodiscard]] QQuickItem* Create(const QString& qml, const QString& name);

    /// Brings rows, columns and texts up to date now, without waiting for a frame to be drawn.
    void LayOut();
    void Retranslate();
    /// Frees what the QML of an ended scene left behind.
    void CollectGarbage();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void FitCanvas();
    void EndEditingUnlessAt(QPointF position);

    Input& _input;
    std::unique_ptr<QQmlEngine> _engine;
    std::map<QString, std::unique_ptr<QQmlComponent>> _preloaded;
    std::unique_ptr<QQuickWindow> _window;
    std::unique_ptr<QQuickItem> _canvas;
};

} // namespace Nimbra
