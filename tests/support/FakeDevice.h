#pragma once

#include "engine/platform/Device.h"

#include <QStringList>

namespace Nimbra::Testing {

/// A device whose properties the test sets, and which records what is asked of it.
class FakeDevice final : public IDevice {
public:
    QString Id = "test-device";
    QString Version = "1.0.0";
    QLocale::Language Locale = QLocale::English;
    bool KeepAwake = false;
    /// As they would reach the browser, percent-encoded.
    QStringList OpenedUrls;

    QString UniqueId() const override { return Id; }
    QString AppVersion() const override { return Version; }
    QLocale::Language SystemLanguage() const override { return Locale; }
    void SetKeepAwake(bool keepAwake) override { KeepAwake = keepAwake; }
    void OpenUrl(const QUrl& url) override { OpenedUrls.append(url.toString(QUrl::FullyEncoded)); }
};

} // namespace Nimbra::Testing
