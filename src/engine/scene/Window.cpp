#include "engine/scene/Window.h"

#include "engine/core/Log.h"
#include "engine/widgets/PictureItem.h"
#include "engine/widgets/Tag.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQmlIncubator>
#include <QQuickWindow>
#include <private/qquickwindow_p.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Nimbra {
namespace {

QUrl UrlOf(const QString& qml) {
    return {QStringLiteral("qrc:/qml/Nimbra/%1.qml").arg(qml)};
}

} // namespace

/// One scene, made in the engine's incubator without a parent, so that nothing of it is drawn or found before it is
/// taken. Its size is the canvas's from the start, as it is for a scene that is made at once.
class Window::Preparation final : public QQmlIncubator {
public:
    Preparation(QString qml, QString name, QSizeF size)
        : QQmlIncubator(Asynchronous), Qml(std::move(qml)), Name(std::move(name)), _size(size) {}
    Preparation(const Preparation&) = delete;
    Preparation& operator=(const Preparation&) = delete;
    ~Preparation() override {
        // What an incubation that is still under way has made, the incubations of its repeaters among them, would
        // otherwise outlive the engine. It is finished, and then freed.
        if (isLoading())
            forceCompletion();
        if (isReady() && !_isTaken)
            delete object();
    }

    /// Null if the QML is faulty.
    QQuickItem* Take() {
        forceCompletion();
        auto* item = isReady() ? qobject_cast<QQuickItem*>(object()) : nullptr;
        _isTaken = item != nullptr;
        return item;
    }

    const QString Qml;
    const QString Name;
    bool IsStarted = false;

private:
    void setInitialState(QObject* root) override {
        // The engine's collector must leave it alone while it has no parent.
        QQmlEngine::setObjectOwnership(root, QQmlEngine::CppOwnership);
        root->setObjectName(Name);
        if (auto* item = qobject_cast<QQuickItem*>(root))
            item->setSize(_size);
    }

    QSizeF _size;
    bool _isTaken = false;
};

Window::Window(Input& input)
    : _input(input), _incubation(std::make_unique<QQmlIncubationController>()), _engine(std::make_unique<QQmlEngine>()),
      _window(std::make_unique<QQuickWindow>()), _canvas(std::make_unique<QQuickItem>()) {
    [[maybe_unused]] static const int pictureType = qmlRegisterType<PictureItem>("Nimbra.Engine", 1, 0, "Picture");
    [[maybe_unused]] static const int tagType =
        qmlRegisterUncreatableType<Tag>("Nimbra.Engine", 1, 0, "Tag", QStringLiteral("Tag is attached to an item"));
    _engine->addImportPath(QStringLiteral("qrc:/qml"));
    _engine->setIncubationController(_incubation.get());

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

void Window::Prepare(const QString& qml, const QString& name) {
    if (_preparation && _preparation->Qml == qml && _preparation->Name == name)
        return;
    Preload(qml);
    _preparation = std::make_unique<Preparation>(qml, name, _canvas->size());
}

void Window::Prepare(std::chrono::milliseconds budget) {
    if (!_preparation)
        return;
    if (!_preparation->IsStarted) {
        QQmlComponent& component = *_preloaded.at(_preparation->Qml);
        if (component.isLoading())
            return;
        if (!component.isReady()) {
            _preparation.reset(); // Its load will report the fault.
            return;
        }
        component.create(*_preparation, _engine->rootContext());
        _preparation->IsStarted = true;
    }
    _incubation->incubateFor(static_cast<int>(budget.count()));
}

QQuickItem* Window::TakePrepared(const QString& qml, const QString& name) {
    const std::unique_ptr<Preparation> preparation = std::move(_preparation);
    if (!preparation || !preparation->IsStarted || preparation->Qml != qml || preparation->Name != name)
        return nullptr;
    QQuickItem* item = preparation->Take();
    if (item)
        item->setParentItem(_canvas.get());
    return item;
}

QQuickItem* Window::Create(const QString& qml, const QString& name) {
    if (QQuickItem* prepared = TakePrepared(qml, name)) {
        LayOut();
        return prepared;
    }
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
    // A scene that is half made would keep texts of the language before; it is made again.
    if (const std::unique_ptr<Preparation> outdated = std::move(_preparation))
        Prepare(outdated->Qml, outdated->Name);
    _engine->retranslate();
}

void Window::CollectGarbage() {
    _engine->collectGarbage();
#ifdef __GLIBC__
    // A table is made while the lobby still stands, so the lobby's memory is freed below it, where the allocator
    // would otherwise keep it.
    malloc_trim(0);
#endif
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
