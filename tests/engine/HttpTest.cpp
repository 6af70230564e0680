/*
 * Runs the client that MakeHttp returns against a small server in the same process, so that
 * requests cross a real socket. The server answers from the test's own event loop, which is why
 * Await runs a loop instead of blocking. Serve adds a route when a test needs one, and Text and
 * Picture fetch an address and give an empty result on failure.
 */
#include "engine/platform/Http.h"

#include <QBuffer>
#include <QEventLoop>
#include <QHttpServer>
#include <QTimer>
#include <gmock/gmock.h>

namespace Nimbra {
namespace {

QByteArray Png(int width, int height) {
    // One bit per pixel keeps even 5000 by 5000 pixels at about 3 MB in memory, where 32 bits
    // would take 100 MB.
    QImage image(width, height, QImage::Format_Mono);
    // A new QImage has undefined pixels until it is filled.
    image.fill(0);
    QBuffer buffer;
    image.save(&buffer, "png");
    return buffer.data();
}

/// The real client against a server on the loopback address.
class HttpTest : public testing::Test {
protected:
    HttpTest() {
        _server.route("/echo", [](const QHttpServerRequest& request) {
            return request.value("Content-Type") + " " + request.body();
        });
        _server.route("/redirect", [](const QHttpServerRequest& request) {
            QHttpServerResponse response(QHttpServerResponse::StatusCode::Found);
            response.setHeader("Location", request.query().queryItemValue("to").toUtf8());
            return response;
        });
        // Without a port number the system picks a free one, so test runs side by side do not
        // collide.
        _port = _server.listen(QHostAddress::LocalHost);
    }

    QUrl Url(const QString& path) const { return QString("http://127.0.0.1:%1%2").arg(_port).arg(path); }

    QUrl Serve(const QString& path, const QByteArray& body, int status = 200) {
        _server.route(path, [=] { return QHttpServerResponse(body, QHttpServerResponse::StatusCode(status)); });
        return Url(path);
    }

    /// Runs the event loop until the request that `start` makes has been answered.
    template <class Result>
    std::optional<Result> Await(auto start) {
        std::optional<Result> result;
        QEventLoop loop;
        start([&](const std::optional<Result>& given) {
            result = given;
            // The quit is queued, because quitting a loop that has not started does nothing: an
            // answer given within `start` would otherwise leave exec() waiting forever.
            QTimer::singleShot(0, &loop, &QEventLoop::quit);
        });
        loop.exec();
        return result;
    }

    std::optional<QString> Text(const QUrl& url) {
        return Await<QString>([&](auto done) { _http->GetText(_scope, url, done); });
    }

    std::optional<QImage> Picture(const QUrl& url) {
        return Await<QImage>([&](auto done) { _http->GetPicture(_scope, url, done); });
    }

    // Members die in reverse order, so the client goes first, then the scope, and the server last.
    QHttpServer _server;
    quint16 _port = 0;
    Scope _scope;
    std::unique_ptr<IHttp> _http = MakeHttp();
};

TEST_F(HttpTest, PostsFieldsInOrderWithEverySeparatorEscaped) {
    const auto echo = Await<QString>([&](auto done) {
        _http->PostForm(_scope, Url("/echo"), {{"z", "a+b&c=d é%41"}, {"a", ""}}, done);
    });
    // A bare plus would be read as a space in a form, so it travels as %2B. The typed %41 becomes
    // %2541, or it would arrive as the letter A.
    EXPECT_EQ(echo, "application/x-www-form-urlencoded z=a%2Bb%26c%3Dd%20%C3%A9%2541&a=");
}

TEST_F(HttpTest, FollowsWebRedirectsAndFailsOnAllElse) {
    Serve("/text", " héllo\n");
    EXPECT_EQ(Text(Url("/redirect?to=/text")), " héllo\n");

    // The status counts, not the body, so a 500 that says "success" fails. The endless body is 2
    // MiB, more than the client accepts, and local files are refused both directly and through a
    // redirect.
    const QUrl failing[] = {Serve("/broken", "success", 500),       Serve("/endless", QByteArray(2 << 20, 'x')),
                            Url("/redirect?to=file:///etc/passwd"), QUrl("file:///etc/passwd"),
                            QUrl("qrc:/lang/common.tsv"),           QUrl("http://127.0.0.1:1/")};
    for (const QUrl& url : failing)
        EXPECT_FALSE(Text(url)) << url.toString().toStdString();
}

TEST_F(HttpTest, TakesOnlyRasterPicturesOfASensibleSize) {
    EXPECT_EQ(Picture(Serve("/small", Png(30, 20))).value_or(QImage()).size(), QSize(30, 20));
    // A blank picture compresses to a small file, so it is the size in pixels that gets it
    // refused.
    EXPECT_FALSE(Picture(Serve("/huge", Png(5000, 5000))));
    EXPECT_FALSE(Picture(Serve("/words", "no picture")));
    EXPECT_FALSE(Picture(Serve("/vector", R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9"/>)")));
}

TEST_F(HttpTest, NeverAnswersACancelledRequestOrADeadOwner) {
    const QUrl url = Serve("/text", "hello");
    // Even an empty result fails the test: a dropped request must stay silent, not report a
    // failure.
    const auto unwanted = [](const std::optional<QString>&) { ADD_FAILURE(); };
    HttpRequest request = _http->GetText(_scope, url, unwanted);
    EXPECT_TRUE(request.IsPending());
    request.Cancel();
    {
        Scope shortLived;
        // The handle outlives the scope, so it can be asked afterwards whether the scope's end
        // cancelled the request.
        EXPECT_TRUE((request = _http->GetText(shortLived, url, unwanted)).IsPending());
    }
    EXPECT_FALSE(request.IsPending());
    // This full round trip also gives the two dropped requests time to answer wrongly.
    EXPECT_EQ(Text(url), "hello");

    _http->GetText(_scope, url, unwanted);
    _http.reset();
}

} // namespace
} // namespace Nimbra
