#pragma once

#include <QString>

#include <map>
#include <type_traits>

namespace Nimbra {

/// The dictionary that packets nest behind a byte length, such as a room's extra properties.
using StringDictionary = std::map<QString, QString>;

namespace Tarn::Networking {

namespace Endian {
class EndianBinaryReader;
class EndianBinaryWriter;
} // namespace Endian

using Endian::EndianBinaryReader;
using Endian::EndianBinaryWriter;

/// A struct that lists its fields in `void Fields(auto& wire)`. See Packet.h.
template <class T>
concept SerializablePacket = requires(T& packet) {
    static_cast<void (T::*)(EndianBinaryReader&)>(&T::Fields);
    static_cast<void (T::*)(EndianBinaryWriter&)>(&T::Fields);
};

template <class T>
concept WireEnum = std::is_enum_v<T>;

} // namespace Tarn::Networking
} // namespace Nimbra
