#pragma once

#include <QUrl>

#include <functional>

namespace Nimbra {

struct WebPage {
    QUrl Url;
    /// Back, forward and reload. The button that closes the page is there in any case.
    bool HasToolbar = false;
    std::function<void()> OnClosed;
};

/// Shows one http or https page at a time over the whole screen, with a spinner while it loads.
/// The page ends with its scene, and `OnClosed` is then not called.
class IWebView {
public:
    virtual ~IWebView() = default;
    virtual void Open(WebPage page) = 0;
};

} // namespace Nimbra
