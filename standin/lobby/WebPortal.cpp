/*
 * Plays the web site that the client talks to, on a small HTTP server. Form posts to one address
 * are told apart by their function name and answered in plain text, with sign-in and renaming
 * working on the shared accounts. The server also draws the avatar pictures whose links it hands
 * out, and shows a placeholder for other pages.
 */
#include "standin/lobby/WebPortal.h"

#include "engine/platform/Device.h"
#include "framework/net/Require.h"
#include "framework/ui/Art.h"

#include <QBuffer>
#include <QHttpServer>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

namespace Nimbra::StandIn {
namespace {

WebPortal::Form FormOf(const QHttpServerRequest& request) {
    WebPortal::Form form;
    for (QByteArray field : request.body().split('&')) {
        // A plus sign means a space and must be replaced before the percent codes are decoded, or
        // a real plus would be lost: "a%2Bb+c" becomes "a+b c". A field without an equals sign
        // gets an empty value.
        const QList<QByteArray> halves = field.replace('+', ' ').split('=');
        form[QUrl::fromPercentEncoding(halves.first())] = QUrl::fromPercentEncoding(halves.value(1));
    }
    return form;
}

QString AvatarOf(const QString& name) {
    // Taken from a checksum of the name, so the same name shows the same picture each time without
    // anything being stored.
    return QString::number(qChecksum(name.toUtf8()) % Art::PortraitCount) + ".png";
}

QByteArray Portrait(int index) {
    QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QSvgRenderer(":/art/" + Art::Portrait(index) + ".svg").render(&painter);
    // The painter has to let go of the image before the image is saved.
    painter.end();
    QBuffer png;
    image.save(&png, "PNG");
    return png.data();
}

QByteArray Page(const QString& path) {
    return QStringLiteral(R"(<!doctype html><meta charset="utf-8"><meta name="viewport" content="width=device-width">
<body style="margin:8vh 8vw;background:#0a0f16;color:#f4f1e9;font:20px 'Noto Sans',sans-serif">
<h1 style="color:#ebc46c">Nimbra stand-in site</h1><p>A real site shows its own page here:</p><p><code>/%1</code></p>)")
        .arg(path.toHtmlEscaped())
        .toUtf8();
}

} // namespace

WebPortal::WebPortal(Site& site, QString secret)
    : _site(site), _secret(std::move(secret)), _server(std::make_unique<QHttpServer>()) {
    _server->route("/ip", [] { return "127.0.0.1"; });
    _server->route("/script", [this](const QHttpServerRequest& request) {
        const Form form = FormOf(request);
        // Raised before the key is compared, so listeners also see forms that are then refused.
        OnForm.Raise(form);
        if (form["secretKey"] != _secret)
            return QHttpServerResponse(QHttpServerResponse::StatusCode::Forbidden);
        return QHttpServerResponse(Answer(form));
    });
    _server->route("/GDZXC",
                   [this](const QHttpServerRequest& request) { return PictureUrlOf(FormOf(request)["userName"]); });
    _server->route("/avatar/<arg>", [](const QString& file) {
        // Takes the number before the first dot, so "12.png" gives 12; a name that is no number
        // gives 0.
        return QHttpServerResponse("image/png", Portrait(file.section('.', 0, 0).toUShort()));
    });
    // Matches any page name, so it is registered after the fixed addresses.
    _server->route("/<arg>", [](const QUrl& page) { return QHttpServerResponse("text/html", Page(page.path())); });
    _server->route("/", [] { return QHttpServerResponse("text/html", Page({})); });
    // A result of 0 means that the server could not listen.
    Require(_server->listen(QHostAddress(site.Address), Port) != 0, "The portal's port is taken.");
}

// Defined here because destroying the unique_ptr needs the full QHttpServer type.
WebPortal::~WebPortal() = default;

QString WebPortal::Url() const {
    return QStringLiteral("http://%1:%2").arg(_site.Address).arg(Port);
}

QString WebPortal::Answer(const Form& form) {
    const QString function = form["functionName"];
    if (function == "Login")
        return Login(form);
    if (function == "GuestLogin")
        return Welcome("Guest" + form["uniqueId"].left(4).remove(' '), "casual");
    if (function == "CreateFakeUsername")
        return Rename(form);
    if (function == "ForgetPassword")
        return form["email"].contains('@') ? "success" : "invalid";
    if (function == "check_password")
        return form["password"] == PrivateTablePassword ? "success" : "fail";
    if (function == "CheckGameVersion")
        return MakeDevice()->AppVersion();
    // An unknown id falls through to "failed", as does an unknown function name.
    if (Account* account = _site.Accounts.FindById(form["user_id"].toInt()); account && function == "api_getBalance")
        return "success " + account->Wallets["global"].ToString();
    return "failed";
}

QString WebPortal::Login(const Form& form) {
    // Spaces must go, because the name becomes one field of a reply that is separated by spaces.
    QString name = form["username"].simplified().remove(' ');
    if (name.isEmpty() || form["password"] == "wrong")
        return "failed";
    // These two names come back as the answer itself, without an account being signed in.
    if (name == "suspended" || name == "maintenance")
        return name;
    return Welcome(name == "new" ? "NUL" : name, "global");
}

QString WebPortal::Welcome(const QString& name, const QString& vendor) {
    Account& account = _site.Accounts.SignIn(name);
    account.ProfilePictureUrl = PictureUrlOf(name);
    const QString id = QString::number(account.Id);
    const QString balance = account.Wallets[vendor].ToString();
    // The client gets eleven fields told apart by position, so their order is fixed and a space
    // inside one would shift all that follow.
    return QStringList{"success",      id,    vendor,        "P" + id, account.Token, balance, name,
                       AvatarOf(name), "IDR", _site.Address, "0"}
        .join(' ');
}

QString WebPortal::Rename(const Form& form) {
    const QString name = QString(form["fakeUsername"]).remove(' ');
    Account* account = _site.Accounts.FindById(form["user_id"].toInt());
    // Measured after the spaces are removed: "a b" counts as two characters and is refused.
    if (name.size() < 3 || name.size() > 16)
        return "length";
    if (!account || !name.contains(QRegularExpression("^\\w+$")))
        return "format";
    // A player may keep the present name; it is taken only if another account holds it.
    if (const Account* holder = _site.Accounts.FindByName(name); holder && holder != account)
        return "taken";
    account->Name = name;
    return "success";
}

QString WebPortal::PictureUrlOf(const QString& name) const {
    return Url() + "/avatar/" + AvatarOf(name);
}

} // namespace Nimbra::StandIn
