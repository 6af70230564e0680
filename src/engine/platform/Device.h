#pragma once

#include <QLocale>
#include <QString>
#include <QUrl>

#include <memory>

namespace Nimbra {

/// The phone or computer that the app runs on.
class IDevice {
public:
    virtual ~IDevice() = default;

    /// The same at every start on this device; a guest's account is tied to it.
    virtual QString UniqueId() const = 0;
    virtual QString AppVersion() const = 0;
    virtual QLocale::Language SystemLanguage() const = 0;

    /// Keeps the screen from going to sleep, where the system lets an app ask for that.
    virtual void SetKeepAwake(bool keepAwake) = 0;

    /// Hands a page to the system's browser, or a "market:" address to the app store.
    virtual void OpenUrl(const QUrl& url) = 0;
};

std::unique_ptr<IDevice> MakeDevice();

} // namespace Nimbra
