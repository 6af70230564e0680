#pragma once

#include "engine/platform/Platform.h"
#include "engine/scene/Node.h"
#include "engine/time/Actor.h"

namespace Nimbra {

class Window;

/// The toast above every scene. Its QML is loaded at first use.
class ToastOverlay final : public IToast, private Actor {
public:
    ToastOverlay(Clock& clock, Window& window) : Actor(clock), _window(window) {}
    void Show(const QString& text) override;

private:
    Window& _window;
    std::shared_ptr<QObject> _owned;
    Node _toast;
    TaskSlot _hiding;
};

/// The in-app web view. The browser engine behind it is loaded at first use, since that is slow.
class WebOverlay final : public IWebView, private Actor {
public:
    WebOverlay(Clock& clock, Window& window);
    ~WebOverlay() override;

    void Open(WebPage page) override;
    void Discard();

private:
    struct Page;

    Window& _window;
    std::unique_ptr<Page> _page;
};

} // namespace Nimbra
