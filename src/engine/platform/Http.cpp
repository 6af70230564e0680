/*
 * Sends web requests through Qt's network stack and hands each outcome to a callback bound to its
 * owner's scope. Start checks the address, fills an exchange, subscribes the callback and only
 * then passes the exchange to Send. The reply's handlers share ownership of the exchange, while an
 * HttpRequest merely watches it, so dropping the handle does not stop the transfer. Text and
 * picture requests differ in their size limit and in how the body is converted.
 */
#include "engine/platform/Http.h"

#include "engine/core/Log.h"

#include <QBuffer>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace Nimbra {
namespace {

/// The portal answers in a few words.
constexpr qsizetype MaximumTextBytes = 1 << 20;
/// A profile picture may be a phone's photograph as it was taken.
constexpr qsizetype MaximumPictureBytes = 8 << 20;
// Bounds the memory of the decoded picture, which a small compressed file can far exceed:
// 16,777,216 pixels take 64 MiB at four bytes each.
constexpr qint64 MaximumPicturePixels = qint64{4096} * 4096;
/// A site that takes the request and then says nothing for this long has failed it, so that no button waits for ever.
constexpr int StallLimitMs = 60'000;

std::optional<QImage> DecodePicture(QByteArray bytes) {
    // Raster formats only: an SVG could refer to local files.
    static const QByteArrayList formats{"png", "jpeg", "gif", "bmp", "webp"};
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // The format is judged by the content, not by the address or the declared type.
    const QByteArray format = QImageReader::imageFormat(&buffer);
    if (!formats.contains(format))
        return std::nullopt;

    QImageReader reader(&buffer, format);
    reader.setAutoTransform(true);
    // The size comes from the header, so an oversized picture is refused before its pixels are
    // decoded. A size that cannot be read is empty and refused too. The 64-bit product cannot
    // overflow.
    const QSize size = reader.size();
    if (size.isEmpty() || qint64{size.width()} * size.height() > MaximumPicturePixels)
        return std::nullopt;
    QImage picture = reader.read();
    return picture.isNull() ? std::nullopt : std::optional(std::move(picture));
}

auto AsText(IHttp::TextCallback done) {
    // An empty body still arrives as an empty text; only a failure arrives as nothing.
    return [done = std::move(done)](const std::optional<QByteArray>& body) {
        done(body ? std::optional(QString::fromUtf8(*body)) : std::nullopt);
    };
}

class Http final : public IHttp {
    void Send(std::shared_ptr<HttpExchange> exchange) override {
        QNetworkReply* reply = Open(*exchange);
        QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, exchange] {
            // Nothing is read before the end, so the bytes available are all that have arrived.
            // Aborting emits finished, which ends an unwanted or oversized transfer through the
            // handler below.
            if (!exchange->IsWanted() || reply->bytesAvailable() > exchange->MaximumBytes)
                reply->abort();
        });
        QObject::connect(reply, &QNetworkReply::finished, reply, [reply, exchange] {
            // Deferred, because this runs inside the reply's own signal and the body is still to
            // be read.
            reply->deleteLater();
            Log::Catching([&] { exchange->Finish(BodyOf(*reply, exchange->MaximumBytes)); });
        });
    }

    QNetworkReply* Open(const HttpExchange& exchange) {
        if (!_manager)
            _manager = std::make_unique<QNetworkAccessManager>();
        QNetworkRequest request(exchange.Url);
        // This policy follows redirects to http and https only, and never from https to http.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        request.setTransferTimeout(StallLimitMs);
        if (!exchange.Form)
            return _manager->get(request);
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        return _manager->post(request, EncodeForm(*exchange.Form));
    }

    static std::optional<QByteArray> BodyOf(QNetworkReply& reply, qsizetype maximumBytes) {
        // Integer division accepts 200 to 299: 204 gives 2, 304 gives 3. Without any answer the
        // missing attribute reads as 0 and fails.
        const bool succeeded = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() / 100 == 2;
        if (!succeeded || reply.error() != QNetworkReply::NoError || reply.bytesAvailable() > maximumBytes)
            return std::nullopt;
        return reply.readAll();
    }

    std::unique_ptr<QNetworkAccessManager> _manager;
};

} // namespace

QByteArray EncodeForm(const HttpForm& form) {
    QByteArrayList fields;
    // Escaping both sides keeps a separator inside a value from splitting the field: a name "a"
    // with the value "b&c" becomes a=b%26c.
    for (const auto& [name, value] : form)
        fields.append(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value));
    return fields.join('&');
}

bool IsWebUrl(const QUrl& url) {
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
}

void HttpExchange::Finish(const std::optional<QByteArray>& body) {
    // The flag is set before the callback runs, so a request is no longer pending inside it.
    // Cancel sets the same flag, which turns a later Finish into nothing.
    if (!std::exchange(IsOver, true))
        OnFinished.Raise(body);
}

void HttpRequest::Cancel() {
    if (const auto exchange = _exchange.lock())
        exchange->IsOver = true;
}

bool HttpRequest::IsPending() const {
    const auto exchange = _exchange.lock();
    return exchange && exchange->IsWanted();
}

HttpRequest IHttp::GetText(Scope& owner, const QUrl& url, TextCallback done) {
    return Start(owner, url, std::nullopt, MaximumTextBytes, AsText(std::move(done)));
}

HttpRequest IHttp::PostForm(Scope& owner, const QUrl& url, HttpForm form, TextCallback done) {
    return Start(owner, url, std::move(form), MaximumTextBytes, AsText(std::move(done)));
}

HttpRequest IHttp::GetPicture(Scope& owner, const QUrl& url, PictureCallback done) {
    return Start(owner, url, std::nullopt, MaximumPictureBytes,
                 [done = std::move(done)](const std::optional<QByteArray>& body) {
                     done(body ? DecodePicture(*body) : std::nullopt);
                 });
}

HttpRequest IHttp::Start(Scope& owner, const QUrl& url, std::optional<HttpForm> form, qsizetype maximumBytes,
                         std::function<void(const std::optional<QByteArray>&)> done) {
    if (!IsWebUrl(url)) {
        // Here the callback runs before the caller has its handle, and the handle returned is
        // never pending.
        done(std::nullopt);
        return {};
    }
    const auto exchange = std::make_shared<HttpExchange>();
    exchange->Url = url;
    exchange->Form = std::move(form);
    exchange->MaximumBytes = maximumBytes;
    // Must come before Send: an exchange without a subscriber counts as unwanted and would be
    // aborted at its first data.
    exchange->OnFinished.Subscribe(owner, std::move(done));
    Send(exchange);
    return HttpRequest(exchange);
}

std::unique_ptr<IHttp> MakeHttp() {
    return std::make_unique<Http>();
}

} // namespace Nimbra
