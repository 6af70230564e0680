#pragma once

#include "framework/net/Packet.h"
#include "support/Bytes.h"

#include <gtest/gtest.h>

namespace Nimbra::Testing {

/// The packet is written as the literal bytes, read back from them whole, and refused when they are one short.
template <class T>
void ExpectLayout(const T& packet, const std::string& hex) {
    const QByteArray bytes = Hex(hex);
    EXPECT_EQ(ToBytes(packet).toHex(' '), bytes.toHex(' ')) << hex;
    EXPECT_EQ(ToBytes(FromBytes<T>(bytes)), bytes) << hex;
    EXPECT_THROW(FromBytes<T>(bytes.chopped(1)), WireError) << hex;
}

} // namespace Nimbra::Testing
