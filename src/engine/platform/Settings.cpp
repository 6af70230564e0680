/*
 * Builds the settings from overrides and built-in defaults, checking the form of the values as
 * they are read. `Read` passes one setting after another through a single lambda, which adds a
 * line to `Problems` for what is missing or malformed and carries on. The process's copy is made
 * at the first call of `Current` or `Replace`, and stays until `Replace` swaps it.
 */
#include "engine/platform/Settings.h"

#include "BuildSettings.h"
#include "engine/platform/Http.h"

#include <QRegularExpression>

namespace Nimbra {
namespace {

/// What a setting must look like, and how to say so.
struct Form {
    bool (*Accepts)(const QString&);
    const char* Description;
};

bool IsWebAddress(const QString& text) {
    return IsWebUrl(QUrl(text, QUrl::StrictMode));
}

bool IsBaseAddress(const QString& text) {
    // A path appended after a "?" or "#" would become part of the query or fragment.
    return IsWebAddress(text) && !text.contains('?') && !text.contains('#');
}

constexpr Form Address{IsWebAddress, "an http or https address"};
constexpr Form BaseAddress{IsBaseAddress, "an http or https address without a query"};
constexpr Form Host{IsHostName, "a host name or an IP address, without a scheme or a port"};
constexpr Form Path{[](const QString& text) { return text.startsWith('/'); }, "a path that begins with \"/\""};
constexpr Form Flag{[](const QString& text) { return text == "0" || text == "1"; }, "0 or 1"};
constexpr Form Text{[](const QString&) { return true; }, "a text that is not empty"};

QString WithoutFinalSlash(QString address) {
    while (address.endsWith('/'))
        address.chop(1);
    return address;
}

QString BuiltIn(std::string_view name) {
    for (const auto& [key, value] : BuildSettings::Defaults) {
        if (key == name)
            return QString::fromUtf8(value);
    }
    return {};
}

Settings& Instance() {
    static Settings settings = Settings::Read([](const char* name) {
        return qEnvironmentVariableIsSet(name) ? std::optional(qEnvironmentVariable(name)) : std::nullopt;
    });
    return settings;
}

} // namespace

Settings Settings::Read(const Overrides& overrides) {
    Settings settings;
    // A problem never quotes the value, which may be a secret or hold one.
    const auto read = [&](const char* name, const Form& form, const std::optional<QString>& fallback = {}) {
        QString value = overrides(name).value_or(BuiltIn(name));
        // An override that is set but empty still hides the built-in value, so it selects the
        // fallback, or counts as missing where there is none.
        if (value.isEmpty() && fallback)
            return *fallback;
        if (value.isEmpty() || !form.Accepts(value)) {
            settings.Problems.append(QString("The setting %1 is %2: it must be %3.")
                                         .arg(name, value.isEmpty() ? "missing" : "malformed", form.Description));
        }
        // A malformed value is returned as well, so that one pass gathers the problems of all
        // settings.
        return value;
    };

    // Comes first, since the fallbacks further down are built from it.
    settings.PortalUrl = WithoutFinalSlash(read("NIMBRA_PORTAL_URL", BaseAddress));
    settings.PortalScriptPath = read("NIMBRA_PORTAL_SCRIPT_PATH", Path);
    settings.PortalSecret = read("NIMBRA_PORTAL_SECRET", Text);
    settings.IpServiceUrl = read("NIMBRA_IP_SERVICE_URL", Address);
    settings.MasterHost = read("NIMBRA_MASTER_HOST", Host);
    // Only "0" turns this off: a missing or malformed value leaves it true.
    settings.MasterSecure = read("NIMBRA_MASTER_SECURE", Flag) != "0";
    settings.HomeUrl = read("NIMBRA_HOME_URL", Address, settings.PortalUrl);
    settings.MakerUrl = WithoutFinalSlash(read("NIMBRA_MAKER_URL", BaseAddress, settings.PortalUrl));
    settings.DownloadUrl = read("NIMBRA_DOWNLOAD_URL", Address, settings.PortalUrl + "/download/Nimbra.apk");
    settings.StorePackageId = read("NIMBRA_STORE_PACKAGE_ID", Text);
    settings.PokerScene = read("NIMBRA_POKER_SCENE", Text);
    return settings;
}

const Settings& Settings::Current() {
    return Instance();
}

Settings Settings::Replace(Settings settings) {
    return std::exchange(Instance(), std::move(settings));
}

bool IsHostName(const QString& text) {
    // A colon passes only inside brackets, so "host:80" fails here. The URL parser then refuses
    // what the pattern lets through, such as "[1:2]", which is no full IPv6 address.
    static const QRegularExpression host(R"(\A(?:[\w-]+(?:\.[\w-]+)*\.?|\[[0-9A-Fa-f:.]+\])\z)");
    return host.match(text).hasMatch() && QUrl("http://" + text, QUrl::StrictMode).isValid();
}

} // namespace Nimbra
