#pragma once

#include "standin/core/Site.h"

class QHttpServer;

namespace Nimbra::StandIn {

/// The site's web portal: its functions at /script, the address service at /ip, pictures, and a few plain pages.
///
/// Any name signs in, unless its password is "wrong". The names "suspended" and "maintenance" get those refusals, and
/// "new" must first choose a user name.
class WebPortal {
public:
    static constexpr std::uint16_t Port = 8480;
    static constexpr auto PrivateTablePassword = "nimbra";
    using Form = QMap<QString, QString>;

    /// Forms must carry `secret`. Throws when it cannot listen.
    WebPortal(Site& site, QString secret);
    ~WebPortal();

    [[nodiscard]] QString Url() const;
    /// Every form that reached the script endpoint.
    Event<Form> OnForm;

private:
    [[nodiscard]] QString Answer(const Form& form);
    [[nodiscard]] QString Login(const Form& form);
    [[nodiscard]] QString Welcome(const QString& name, const QString& vendor);
    [[nodiscard]] QString Rename(const Form& form);
    [[nodiscard]] QString PictureUrlOf(const QString& name) const;

    Site& _site;
    QString _secret;
    std::unique_ptr<QHttpServer> _server;
};

} // namespace Nimbra::StandIn
