#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace Nimbra {

/// Where this installation's servers are. Each value has a default that is fixed when the app is built
/// (cmake/Settings.cmake) and is overridden by the environment variable of the same name.
struct Settings {
    QString PortalUrl;        ///< NIMBRA_PORTAL_URL, without a final "/", so that a path can follow.
    QString PortalScriptPath; ///< NIMBRA_PORTAL_SCRIPT_PATH, with its leading "/".
    QString PortalSecret;     ///< NIMBRA_PORTAL_SECRET. It goes to the script endpoint and nowhere else.
    QString IpServiceUrl;     ///< NIMBRA_IP_SERVICE_URL, which answers with the caller's public address.
    QString MasterHost;       ///< NIMBRA_MASTER_HOST, until a login reply names another.
    bool MasterSecure = true; ///< NIMBRA_MASTER_SECURE, likewise.
    QString HomeUrl;          ///< NIMBRA_HOME_URL, the product's home site; by default the portal.
    QString MakerUrl;         ///< NIMBRA_MAKER_URL, the maker's site, without a final "/"; by default the portal.
    QString DownloadUrl;      ///< NIMBRA_DOWNLOAD_URL, the application package; by default on the portal.
    QString StorePackageId;   ///< NIMBRA_STORE_PACKAGE_ID, the app's id in the app store.
    QString PokerScene;       ///< NIMBRA_POKER_SCENE, the scene of the Hold'em, Omaha and private tables.

    /// One line for each setting that is missing or malformed. The app must not start unless this is empty.
    QStringList Problems;

    /// Gives the override of a setting by its name, if there is one.
    using Overrides = std::function<std::optional<QString>(const char* name)>;
    static Settings Read(const Overrides& overrides);

    /// The process's settings, read from the environment at first use.
    static const Settings& Current();
    /// Makes `settings` the current ones, and returns those that they replace.
    static Settings Replace(Settings settings);
};

/// Whether `text` is a host name or an IP address and nothing more, so that it is safe to build an address round it.
bool IsHostName(const QString& text);

} // namespace Nimbra
