#pragma once

#include "framework/net/Packet.h"

/// Collections as payloads of their own. For a list of strings or of packets, ToBytes and FromBytes are enough.
namespace Nimbra::SerializationExtension {

/// A 32-bit count and the pairs, without the byte length that a string dictionary has inside a packet.
template <class Key, class Value>
QByteArray ToBytes(const std::map<Key, Value>& dictionary) {
    Wire::Writer writer;
    writer.WritePairs(dictionary);
    return writer.Bytes();
}

/// Reads that form into `dictionary`; a key that is already there takes the value read last.
template <class Key, class Value>
std::map<Key, Value> FromBytes(std::map<Key, Value> dictionary, const QByteArray& data) {
    Wire::Reader(data).ReadPairs(dictionary);
    return dictionary;
}

/// A one-byte count and the floats. Throws WireError for more than 255.
void WriteSmallArray(std::vector<float> data, Wire::Writer& writer);
std::vector<float> ReadSmallArray(Wire::Reader& reader);

/// "[a : 1; b : 2]", or "[none]".
QString ToReadableString(const StringDictionary& dictionary);

} // namespace Nimbra::SerializationExtension
