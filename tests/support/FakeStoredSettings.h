/*
 * Keeps settings in a map that a test can also fill and read directly. A key that was never set
 * gives nullopt, one set to an empty text gives that text.
 */
#pragma once

#include "engine/platform/StoredSettings.h"

#include <QMap>

namespace Nimbra::Testing {

/// Stored settings that live in memory.
class FakeStoredSettings final : public IStoredSettings {
public:
    QMap<QString, QString> Values;

    std::optional<QString> Get(const QString& key) const override {
        return Values.contains(key) ? std::optional(Values[key]) : std::nullopt;
    }
    void Set(const QString& key, const QString& value) override { Values[key] = value; }
    void DeleteAll() override { Values.clear(); }
};

} // namespace Nimbra::Testing
