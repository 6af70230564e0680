/*
 * Builds two overlays in the window on demand, drawn above the scenes at draw order 0. The toast's
 * item is made once and then reused with new text, while each web page gets a fresh item after the
 * one before is discarded.
 */
#include "engine/scene/Overlays.h"

#include "engine/core/Log.h"
#include "engine/scene/Cast.h"
#include "engine/scene/Window.h"
#include "engine/widgets/Controls.h"

#include <QQuickItem>

namespace Nimbra {
namespace {

constexpr Seconds ToastDuration = 3s;
constexpr int WebPageDrawOrder = 1; // Scenes are at 0.
constexpr int ToastDrawOrder = 2;

} // namespace

void ToastOverlay::Show(const QString& text) {
    if (!_owned) {
        QQuickItem* item = _window.Create("Engine/Toast", "toast");
        _owned = Instance::Own(item);
        _toast = Node(item);
        _toast.SetDrawOrder(ToastDrawOrder);
    }
    _toast.Set("text", text);
    _toast.Show();
    _hiding = After(ToastDuration, [this] { _toast.Hide(); });
}

// CloseButton is initialised from Root, so it must stay declared after it.
struct WebOverlay::Page {
    explicit Page(QQuickItem* item) : Owned(Instance::Own(item)), Root(item) {}

    std::shared_ptr<QObject> Owned;
    Node Root;
    Button CloseButton{Root, "closePageButton"};
};

WebOverlay::WebOverlay(Clock& clock, Window& window) : Actor(clock), _window(window) {}

// Page is complete only in this file, and the unique_ptr needs that to delete it.
WebOverlay::~WebOverlay() = default;

void WebOverlay::Open(WebPage page) {
    if (!IsWebUrl(page.Url)) {
        Log::Error("The web view opens http and https pages only.");
        return;
    }
    Discard();
    _page = std::make_unique<Page>(_window.Create("Engine/WebPage", "webPage"));
    _page->Root.SetDrawOrder(WebPageDrawOrder);
    _page->Root.Set("hasToolbar", page.HasToolbar);
    _page->Root.Set("url", page.Url);
    _page->CloseButton.OnClick.Subscribe(static_cast<Scope&>(*this), [this, onClosed = std::move(page.OnClosed)] {
        After(0s, [this, onClosed] { // Not from inside the button's own click.
            // The page goes first, so that a page which onClosed opens is not discarded with it.
            Discard();
            if (onClosed)
                onClosed();
        });
    });
}

void WebOverlay::Discard() {
    StopTweens();
    _page.reset();
}

} // namespace Nimbra
