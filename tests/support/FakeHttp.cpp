/*
 * Answers recorded web requests and finds them again. A reply of any kind ends in the exchange's
 * Finish, given bytes for a body or nullopt for a failure, while the search reads the same
 * exchanges' addresses and forms.
 */
#include "support/FakeHttp.h"

#include <QBuffer>

namespace Nimbra::Testing {

QString FakeHttpCall::Url() const {
    return _exchange->Url.toString(QUrl::FullyEncoded);
}

QString FakeHttpCall::Field(const QString& name) const {
    for (const auto& [fieldName, value] : Form()) {
        if (fieldName == name)
            return value;
    }
    return {};
}

void FakeHttpCall::Reply(const QString& body) const {
    _exchange->Finish(body.toUtf8());
}

void FakeHttpCall::ReplyWithPicture(const QImage& picture) const {
    QBuffer buffer;
    picture.save(&buffer, "png");
    _exchange->Finish(buffer.data());
}

void FakeHttpCall::Fail() const {
    _exchange->Finish(std::nullopt);
}

FakeHttpCall FakeHttp::Last() const {
    return Last({});
}

FakeHttpCall FakeHttp::Last(const QString& text) const {
    for (auto call = Calls.rbegin(); call != Calls.rend(); ++call) {
        // The address need only contain the text, but the field must equal it. An empty text is in
        // every address, so Last() gets the newest call.
        if (call->Url().contains(text) || call->Field("functionName") == text)
            return *call;
    }
    throw std::runtime_error("No web request was made that matches \"" + text.toStdString() + "\"");
}

} // namespace Nimbra::Testing
