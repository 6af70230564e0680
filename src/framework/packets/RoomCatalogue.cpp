/*
 * Reads whole numbers from a room's text properties; the strict lookup builds on the optional one,
 * so both accept the same values.
 */
#include "framework/packets/RoomCatalogue.h"

#include "framework/net/WireError.h"

namespace Nimbra {

std::optional<std::int32_t> FindRoomProperty(const StringDictionary& properties, const QString& key) {
    const auto found = properties.find(key);
    if (found == properties.end())
        return std::nullopt;
    // A failed toInt returns 0, so only this flag tells a real "0" from "2.5".
    bool isNumber = false;
    const std::int32_t value = found->second.toInt(&isNumber);
    return isNumber ? std::optional(value) : std::nullopt;
}

std::int32_t RoomProperty(const StringDictionary& properties, const QString& key) {
    if (const auto value = FindRoomProperty(properties, key))
        return *value;
    throw WireError("The room property \"" + key.toStdString() + "\" is missing or is no whole number");
}

} // namespace Nimbra
