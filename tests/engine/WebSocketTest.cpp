/*
 * Runs a socket from MakeWebSocketFactory() against a Qt server on the local host, plain or with
 * TLS, and checks what its handlers report and in which order. Listen() comes before Open(), as it
 * sets the address, and so does Trust() where the certificate is to be accepted. The client's
 * handlers write to _events and the server's end to _heard. That end lives on the test's own
 * thread, so it hears nothing until Await() runs the event loop.
 */
#include "engine/platform/WebSocket.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QSslKey>
#include <QTemporaryDir>
#include <QThread>
#include <QWebSocket>
#include <QWebSocketServer>
#include <gmock/gmock.h>

namespace Nimbra {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

/// A fresh self-signed certificate for 127.0.0.1.
QSslConfiguration ServerIdentity(QSsl::SslProtocol protocol) {
    const QTemporaryDir folder;
    QFile key(folder.filePath("key.pem"));
    const QString certificate = folder.filePath("certificate.pem");
    // The client connects to an IP address and checks the certificate against it, so the address
    // has to stand in subjectAltName.
    QStringList arguments =
        QProcess::splitCommand(u"req -x509 -nodes -days 1 -newkey ec -pkeyopt ec_paramgen_curve:P-256 "
                               "-subj /CN=test -addext subjectAltName=IP:127.0.0.1");
    EXPECT_EQ(QProcess::execute("openssl", arguments << "-keyout" << key.fileName() << "-out" << certificate), 0);
    EXPECT_TRUE(key.open(QIODevice::ReadOnly));

    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setPrivateKey(QSslKey(&key, QSsl::Ec));
    configuration.setLocalCertificate(QSslCertificate::fromPath(certificate).value(0));
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    configuration.setProtocol(protocol);
    return configuration;
}

class WebSocket : public testing::Test {
protected:
    // Trust() changes the default configuration of the whole process, so the one saved at
    // construction is put back for the tests that follow.
    ~WebSocket() override { QSslConfiguration::setDefaultConfiguration(_defaults); }

    void Listen(const std::optional<QSslConfiguration>& identity = {}) {
        _server.emplace("", identity ? QWebSocketServer::SecureMode : QWebSocketServer::NonSecureMode);
        if (identity)
            _server->setSslConfiguration(*identity);
        ASSERT_TRUE(_server->listen(QHostAddress::LocalHost));
        // Read after listen(), because the system picks the port only then.
        _url = _server->serverUrl();
        QObject::connect(&*_server, &QWebSocketServer::newConnection, [this] {
            _farEnd.reset(_server->nextPendingConnection());
            QObject::connect(_farEnd.get(), &QWebSocket::binaryMessageReceived,
                             [this](const QByteArray& data) { _heard.push_back(data); });
        });
    }

    static void Trust(const QSslConfiguration& identity) {
        auto defaults = QSslConfiguration::defaultConfiguration();
        defaults.setCaCertificates({identity.localCertificate()});
        QSslConfiguration::setDefaultConfiguration(defaults);
    }

    /// Returns when the socket has opened or closed.
    void Open(std::function<void()> afterMessage = [] {}) {
        WebSocketHandlers handlers{
            .Opened = [this] { _events.push_back("opened"); },
            .Received =
                [this, afterMessage](const QByteArray& data) {
                    _events.push_back(data.toStdString());
                    afterMessage();
                },
            .Failed = [this](const QString&) { _events.push_back("failed"); },
            .Closed = [this](int, const QString&) { _events.push_back("closed"); },
        };
        _socket = MakeWebSocketFactory()->Open(_url, std::move(handlers));
        // The two ends learn of the connection separately. Waiting for both lets a test use
        // _farEnd right after Open(), and a refused connection ends the wait by closing.
        Await([this] { return (_farEnd && !_events.empty()) || IsClosed(); });
    }

    bool IsClosed() const { return !_events.empty() && _events.back() == "closed"; }

    static void Await(const std::function<bool()>& condition) {
        for (const QDeadlineTimer deadline(60'000); !condition(); QThread::usleep(200)) {
            ASSERT_FALSE(deadline.hasExpired());
            QCoreApplication::processEvents();
            // Without a running event loop, processEvents() does not carry out deleteLater(), so
            // those deletions are asked for by name.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    QSslConfiguration _defaults = QSslConfiguration::defaultConfiguration();
    std::vector<std::string> _events;
    std::vector<QByteArray> _heard;
    QUrl _url;
    std::optional<QWebSocketServer> _server;
    // The server is the Qt parent of this socket. Declared after the server, it is destroyed first
    // and leaves its parent before the parent deletes its children.
    std::unique_ptr<QWebSocket> _farEnd;
    std::unique_ptr<IWebSocket> _socket;
};

TEST_F(WebSocket, DeliversBothKindsOfMessageAndTakesACutAsAPlainClose) {
    Listen();
    // Throws after each message is noted, and the second message must arrive all the same.
    Open([] { throw std::runtime_error("from a handler"); });
    _farEnd->sendBinaryMessage("binary");
    _farEnd->sendTextMessage("text");
    // Pushes both messages out first, as abort() drops what is still unsent.
    _farEnd->flush();
    _farEnd->abort();
    Await([this] { return IsClosed(); });
    EXPECT_THAT(_events, ElementsAre("opened", "binary", "text", "closed"));
    EXPECT_FALSE(_socket->Send("late"));
}

TEST_F(WebSocket, ReportsItsOwnCloseLater) {
    Listen();
    Open();
    _socket->Close();
    // Close() must not call the handler from within itself; the report comes later, while events
    // are being run.
    EXPECT_FALSE(IsClosed());
    Await([this] { return IsClosed(); });
    EXPECT_THAT(_events, ElementsAre("opened", "closed"));
}

TEST_F(WebSocket, StillSendsWhenItsOwnHandlerDestroysIt) {
    const QByteArray large(8 * 1024 * 1024, 'x');
    Listen();
    // Sends 8 MiB and a short message, then destroys the socket while its own handler is still
    // running. Both must reach the server, but "unheard" must no longer reach the handler.
    Open([&] {
        _socket->Send(large);
        _socket->Send("last words");
        _socket.reset();
    });
    _farEnd->sendBinaryMessage("first");
    _farEnd->sendBinaryMessage("unheard");
    Await([this] { return _heard.size() == 2; });
    EXPECT_EQ(_heard.back(), "last words");
    EXPECT_THAT(_events, ElementsAre("opened", "first"));
}

TEST_F(WebSocket, ClosesWhenRefusedOrSentTooMuch) {
    Listen();
    Open();
    // One byte over the limit is enough to close the connection.
    _farEnd->sendBinaryMessage(QByteArray(MaxWebSocketMessageBytes + 1, 'x'));
    Await([this] { return IsClosed(); });
    EXPECT_THAT(_events, ElementsAre("opened", "closed"));

    _server->close();
    _events.clear();
    // With the old events and far end cleared, Open() waits for the outcome of the new attempt
    // instead of returning on what the first one left.
    _farEnd = nullptr;
    Open();
    EXPECT_THAT(_events, Not(Contains("opened")));
}

TEST_F(WebSocket, SpeaksTls12ToATrustedServer) {
    const auto identity = ServerIdentity(QSsl::TlsV1_2OrLater);
    Trust(identity);
    Listen(identity);
    Open();
    ASSERT_THAT(_events, ElementsAre("opened"));
    _socket->Send("secret");
    Await([this] { return !_heard.empty(); });
    // The server would take later versions too, so this shows that the client goes no higher than
    // 1.2.
    EXPECT_EQ(_server->findChild<QSslSocket*>()->sessionProtocol(), QSsl::TlsV1_2);
}

// Trust() is left out here, and the failure has to be reported before the close.
TEST_F(WebSocket, RefusesAnUntrustedCertificate) {
    Listen(ServerIdentity(QSsl::TlsV1_2OrLater));
    Open();
    EXPECT_THAT(_events, ElementsAre("failed", "closed"));
}

TEST_F(WebSocket, RefusesAServerThatOffersOnlyTls13) {
    const auto identity = ServerIdentity(QSsl::TlsV1_3);
    // The certificate is accepted here, which leaves the protocol version as the reason for the
    // refusal.
    Trust(identity);
    Listen(identity);
    Open();
    EXPECT_THAT(_events, ElementsAre("failed", "closed"));
}

} // namespace
} // namespace Nimbra
