#include "engine/platform/Device.h"

#include "BuildSettings.h"
#include "engine/core/Log.h"

#include <QDesktopServices>
#include <QMessageAuthenticationCode>
#include <QSysInfo>

#ifdef QT_DBUS_LIB
#include <QDBusConnection>
#include <QDBusMessage>
#endif

namespace Nimbra {
namespace {

constexpr qsizetype UniqueIdLength = 32;

/// The desktop lifts the request when the connection that made it closes, so no reply need be awaited.
void InhibitScreenSaver([[maybe_unused]] bool inhibit) {
#ifdef QT_DBUS_LIB
    const QString connection = "keep-awake";
    const QString service = "org.freedesktop.ScreenSaver";
    if (!inhibit) {
        QDBusConnection::disconnectFromBus(connection);
    } else if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) {
        auto call = QDBusMessage::createMethodCall(service, "/org/freedesktop/ScreenSaver", service, "Inhibit");
        call.setArguments({"Nimbra", "Playing"});
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, connection).send(call);
    }
#endif
}

class Device final : public IDevice {
public:
    QString UniqueId() const override {
        QByteArray machine = QSysInfo::machineUniqueId();
        if (machine.isEmpty())
            machine = QSysInfo::machineHostName().toUtf8();
        // The machine's own id is confidential, so only a value derived from it leaves the device.
        const QByteArray derived = QMessageAuthenticationCode::hash("Nimbra", machine, QCryptographicHash::Sha256);
        return QString::fromLatin1(derived.toHex().left(UniqueIdLength));
    }

    QString AppVersion() const override { return BuildSettings::AppVersion; }

    QLocale::Language SystemLanguage() const override { return QLocale::system().language(); }

    void SetKeepAwake(bool keepAwake) override {
        if (std::exchange(_keepAwake, keepAwake) != keepAwake)
            InhibitScreenSaver(keepAwake);
    }

    void OpenUrl(const QUrl& url) override {
        // The rest of the address may hold the player's token.
        if (!QDesktopServices::openUrl(url))
            Log::Warning("The system could not open a page of " + url.host());
    }

private:
    bool _keepAwake = false;
};

} // namespace

std::unique_ptr<IDevice> MakeDevice() {
    return std::make_unique<Device>();
}

} // namespace Nimbra
