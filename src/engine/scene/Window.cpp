#include "engine/scene/Window.h"

#include "engine/core/Log.h"
#include "engine/widgets/PictureItem.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <private/qquickwindow_p.h>

namespace Nimbra {
namespace {

QUrl UrlOf(const QString& qml) {
    return {QStringLiteral("qrc:/qml/Nimbra/%1.qml").arg(qml)};
}

} // namespace

Window::Window(Input& input)
    : _input(input), _engine(std::make_unique<QQmlEngine>()), _window(std::make_unique<QQuickWindow>()),
      _canvas(std::make_unique<QQuickItem>()) {
    [[maybe_unused]] static const int pictureType = qmlRegisterType<PictureItem>("Nimbra.Engine", 1, 0, "Picture");
    _engine->addImportPath(QStringLiteral("qrc:/qml"));

    _canvas->setSize({CanvasSize.Width, CanvasSize.Height});
    _canvas->setParentItem(_window->contentItem());
    _window->setColor(Qt::black);
    _window->installEventFilter(this);
    connect(_window.get(), &QWindow::widthChanged, this, &Window::FitCanvas);
    connect(_window.get(), &QWindow::heightChanged, this, &Window::FitCanvas);
    _window->resize(_canvas->size().toSize());
}

Window::~Window() {
    _window->removeEventFilter(this);
    _window->disconnect(this);
}

Node Window::Canvas() const {
    return Node(_canvas.get());
}

bool Window::Preload(const QString& qml) {
    auto& component = _preloaded[qml];
    if (!component)
        component = std::make_unique<QQmlComponent>(_engine.get(), UrlOf(qml), QQmlComponent::Asynchronous);
    return !component->isLoading();
}

QQuickItem* Window::Create(const QString& qml, const QString& name) {
    QQmlComponent component(_engine.get(), UrlOf(qml), QQmlComponent::PreferSynchronous);
    auto* item =
        component.isReady() ? qobject_cast<QQuickItem*>(component.beginCreate(_engine->rootContext())) : nullptr;
    if (!item)
        throw SceneError(QStringLiteral("%1 cannot be loaded. %2").arg(name, component.errorString()));
    item->setObjectName(name);
    item->setSize(_canvas->size());
    item->setParentItem(_canvas.get());
    component.completeCreate();
    LayOut();
    return item;
}

void Window::LayOut() {
    QQuickWindowPrivate::get(_window.get())->polishItems();
}

void Window::Retranslate() {
    _engine->retranslate();
}

void Window::CollectGarbage() {
    _engine->collectGarbage();
}

bool Window::eventFilter(QObject*, QEvent* event) {
    Log::Catching([&] { _input.Observe(*event); });
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin)
        EndEditingUnlessAt(_input.PointerPosition());
    return false;
}

void Window::FitCanvas() {
    const QSize screen = _window->size().expandedTo({1, 1});
    _input._screenSize = screen;
    _canvas->setPosition({(screen.width() - CanvasSize.Width) / 2, (screen.height() - CanvasSize.Height) / 2});
    _canvas->setScale(std::min(screen.width() / CanvasSize.Width, screen.height() / CanvasSize.Height));
}

/// A typed amount must be settled before the button that confirms it is pressed.
void Window::EndEditingUnlessAt(QPointF position) {
    QQuickItem* focused = _window->activeFocusItem();
    if (focused && focused->inherits("QQuickTextInput") && !focused->contains(focused->mapFromScene(position)))
        focused->setFocus(false);
}

} // namespace Nimbra
