#pragma once

#include <QString>

#include <memory>
#include <optional>

namespace Nimbra {

/// The player's choices that outlive the app.
class IStoredSettings {
public:
    virtual ~IStoredSettings() = default;

    virtual std::optional<QString> Get(const QString& key) const = 0;
    virtual void Set(const QString& key, const QString& value) = 0;

    /// Forgets all that this app has stored, and nothing of any other.
    virtual void DeleteAll() = 0;
};

std::unique_ptr<IStoredSettings> MakeStoredSettings();

} // namespace Nimbra
