#pragma once

#include "framework/net/Packet.h"

// The packets that the Poker, SuperTen and Bandar Sakong tables share.

namespace Nimbra::Room {

/// What a seat said.
struct ChatPacket {
    std::uint8_t Seat{};
    QString Message;
    void Fields(auto& wire) { wire(Seat, Message); }
};

/// The emoji that a seat shows.
struct EmojiPacket {
    std::uint8_t Seat{};
    std::uint8_t EmojiId{};
    void Fields(auto& wire) { wire(Seat, EmojiId); }
};

/// A gift from one seat to another.
struct GiftPacket {
    std::uint8_t Sender{};
    std::uint8_t Recipient{};
    std::uint8_t GiftId{};
    void Fields(auto& wire) { wire(Sender, Recipient, GiftId); }
};

/// A seat that is being held, and for how much longer.
struct PlayerReservedPacket {
    std::int32_t Seat{};
    std::int32_t TimeRemaining{};
    void Fields(auto& wire) { wire(Seat, TimeRemaining); }
};

/// Asks for a seat, with the amount to bring to it.
struct SitDownPacket {
    std::int32_t Seat{};
    Decimal Amount;
    void Fields(auto& wire) { wire(Seat, Amount); }
};

/// The player in a seat. The picture address may be empty.
struct SittingPlayerInfoPacket {
    std::int32_t Seat{};
    QString UserName;
    Decimal Chips;
    QString ProfilePictureUrl;
    void Fields(auto& wire) { wire(Seat, UserName, Chips, ProfilePictureUrl); }
};

/// A seat's new amount of chips.
struct UpdateSittingChipsPacket {
    std::int32_t Seat{};
    Decimal Chips;
    void Fields(auto& wire) { wire(Seat, Chips); }
};

} // namespace Nimbra::Room
