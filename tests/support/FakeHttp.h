#pragma once

#include "engine/platform/Http.h"

#include <vector>

namespace Nimbra::Testing {

/// One recorded request, which the test answers when it likes. An answer that nobody waits for any more is dropped.
class FakeHttpCall {
public:
    explicit FakeHttpCall(std::shared_ptr<HttpExchange> exchange) : _exchange(std::move(exchange)) {}

    QString Url() const;
    bool IsPost() const { return _exchange->Form.has_value(); }
    HttpForm Form() const { return _exchange->Form.value_or(HttpForm{}); }
    /// The value of one field of the form; empty if it has none of that name.
    QString Field(const QString& name) const;
    bool IsPending() const { return _exchange->IsWanted(); }

    void Reply(const QString& body) const;
    void ReplyWithPicture(const QImage& picture) const;
    void ReplyWithBytes(const QByteArray& body) const { _exchange->Finish(body); }
    void Fail() const;

private:
    std::shared_ptr<HttpExchange> _exchange;
};

/// Records requests and sends nothing.
class FakeHttp final : public IHttp {
public:
    std::vector<FakeHttpCall> Calls;

    /// The latest request. Throws if there is none.
    FakeHttpCall Last() const;
    /// The latest request whose address contains `text`, or whose "functionName" is `text`. Throws if there is none.
    FakeHttpCall Last(const QString& text) const;

private:
    void Send(std::shared_ptr<HttpExchange> exchange) override { Calls.emplace_back(std::move(exchange)); }
};

} // namespace Nimbra::Testing
