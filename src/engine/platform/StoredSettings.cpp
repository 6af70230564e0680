#include "engine/platform/StoredSettings.h"

#include <QSettings>

namespace Nimbra {
namespace {

class StoredSettings final : public IStoredSettings {
public:
    StoredSettings() { _file.setFallbacksEnabled(false); }

    std::optional<QString> Get(const QString& key) const override {
        if (!_file.contains(key))
            return std::nullopt;
        return _file.value(key).toString();
    }

    void Set(const QString& key, const QString& value) override { _file.setValue(key, value); }

    void DeleteAll() override { _file.clear(); }

private:
    /// Writes changes at the next turn of the event loop, and when it is destroyed.
    QSettings _file{QSettings::IniFormat, QSettings::UserScope, "Nimbra", "Nimbra"};
};

} // namespace

std::unique_ptr<IStoredSettings> MakeStoredSettings() {
    return std::make_unique<StoredSettings>();
}

} // namespace Nimbra
