#pragma once

#include "framework/net/Packet.h"
#include "framework/packets/JackpotPackets.h"
#include "framework/packets/ValuePackets.h"

// What the Three Card Poker table adds to the banker table's messages; every other op and packet is the banker's.

namespace Nimbra::ThreeCardPoker {

enum class ServerToClientOpCode : std::int16_t {
    /// The hand of a seat, named: a `CardDetailPacket`.
    HAND_CARD_HINT = 79,
    /// Pays the queued results out to the best hands of a player room.
    SHOW_TOP_WINNER = 80,
};

enum class ClientToServerOpCode : std::int16_t {
    /// A bare 32-bit number; no control of the phone sends it.
    TEST_FREE_JACKPOT = 19,
};

/// What another kind of client sends for the same requests, from its user id to its free-jackpot test; this one never
/// does.
enum class HTMLClientToServerOpCode : std::int16_t {
    SEND_USERID = 6300,
    TEST_FREE_JACKPOT = 6317,
};

/// The hint of a seat's hand: a language key for its rank, and a detail shown as it stands after one blank.
struct CardDetailPacket {
    std::int32_t Seat{};
    QString handRank;
    QString handDetail;
    void Fields(auto& wire) { wire(Seat, handRank, handDetail); }
};

/// Four integers, unlike the banker table's packet of that name. No message carries it.
using QuadInt32Packet = Tarn::GameShared::QuadInt32Packet;
// The table's other small packets have the shared bytes; no message carries them.
using Nimbra::BoolPacket;
using Nimbra::BytePacket;
using Nimbra::DoubleBytePacket;
using Nimbra::EndCheckInsufficientAFK;
using Nimbra::PentInt32Packet;
using Nimbra::StringPacket;
using Nimbra::TripleBytePacket;

/// What the special hands and the bonus pay. No message carries it.
using Tarn::GameShared::JackpotDetailPacket;

} // namespace Nimbra::ThreeCardPoker
