#pragma once

#include "engine/platform/Settings.h"

#include <QMap>

namespace Nimbra::Testing {

/// Makes a made-up site the current settings for as long as it lives. `overrides` go by the variables' names.
class FakeSettings {
public:
    explicit FakeSettings(const QMap<QString, QString>& overrides = {}) {
        QMap<QString, QString> values{{"NIMBRA_PORTAL_URL", "https://portal.test"},
                                      {"NIMBRA_PORTAL_SCRIPT_PATH", "/script"},
                                      {"NIMBRA_PORTAL_SECRET", "made-up-for-a-test"},
                                      {"NIMBRA_IP_SERVICE_URL", "https://ip.test/"},
                                      {"NIMBRA_MASTER_HOST", "master.test"}};
        values.insert(overrides);
        _previous = Settings::Replace(Settings::Read(
            [&](const char* name) { return values.contains(name) ? std::optional(values[name]) : std::nullopt; }));
    }
    FakeSettings(const FakeSettings&) = delete;
    FakeSettings& operator=(const FakeSettings&) = delete;
    ~FakeSettings() { Settings::Replace(_previous); }

private:
    Settings _previous;
};

} // namespace Nimbra::Testing
