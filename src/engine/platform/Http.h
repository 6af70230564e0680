#pragma once

#include "engine/core/Event.h"

#include <QImage>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Nimbra {

/// A form's fields, names and values, in the order in which they are sent.
using HttpForm = std::vector<std::pair<QString, QString>>;

/// The body of a URL-encoded form. Everything but letters, digits and "-._~" is escaped.
QByteArray EncodeForm(const HttpForm& form);

/// Whether `url` is an http or https address with a host.
bool IsWebUrl(const QUrl& url);

/// One request on its way, as an implementation of IHttp sees it.
struct HttpExchange {
    QUrl Url;
    std::optional<HttpForm> Form; ///< Present for a POST.
    qsizetype MaximumBytes = 0;
    bool IsOver = false;
    Event<std::optional<QByteArray>> OnFinished;

    /// False once it has finished, was cancelled or lost its owner.
    bool IsWanted() const { return !IsOver && OnFinished.HasSubscribers(); }
    /// Delivers the body, or nothing for a failure.
    void Finish(const std::optional<QByteArray>& body);
};

/// A handle to a request. Dropping it changes nothing; to supersede a request, cancel it and keep the new one.
class HttpRequest {
public:
    HttpRequest() = default;
    explicit HttpRequest(const std::shared_ptr<HttpExchange>& exchange) : _exchange(exchange) {}

    /// Its callback will not be called.
    void Cancel();
    bool IsPending() const;

private:
    std::weak_ptr<HttpExchange> _exchange;
};

/// Web requests, over http and https only, redirects included. None has a time limit.
///
/// A callback is called once, unless its owner has died or the request was cancelled. It is given nothing when the
/// request failed: no connection, an error status, too large a body, or (at once) an address that is no web address.
class IHttp {
public:
    using TextCallback = std::function<void(const std::optional<QString>& body)>;
    using PictureCallback = std::function<void(const std::optional<QImage>& picture)>;

    virtual ~IHttp() = default;

    HttpRequest GetText(Scope& owner, const QUrl& url, TextCallback done);
    HttpRequest PostForm(Scope& owner, const QUrl& url, HttpForm form, TextCallback done);
    /// Also fails when the body is not a raster picture of a sensible size.
    HttpRequest GetPicture(Scope& owner, const QUrl& url, PictureCallback done);

protected:
    /// Keeps `exchange` and finishes it later.
    virtual void Send(std::shared_ptr<HttpExchange> exchange) = 0;

private:
    HttpRequest Start(Scope& owner, const QUrl& url, std::optional<HttpForm> form, qsizetype maximumBytes,
                      std::function<void(const std::optional<QByteArray>&)> done);
};

/// Loads nothing of the network stack before the first request.
std::unique_ptr<IHttp> MakeHttp();

} // namespace Nimbra
