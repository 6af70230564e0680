#pragma once

#include "games/baccarat/protocol/BaccaratSequencedPacket.h"

/// The Poker Dealer table's packets. The table's hands and a seat's result are laid out as at the Baccarat table.
namespace Nimbra::PokerDealerSequencedPacket {

using namespace CommonSequencedPacket;
using BaccaratSequencedPacket::ScoringResultPacket;
using BaccaratSequencedPacket::TableDetailPacket;

/// The player's connection id, how far the round has come, and its number.
struct RoomDetailPacket {
    std::int32_t connectionId{};
    bool preStartGame{};
    bool isOnGame{};
    std::int32_t gameId{};
    void Fields(auto& wire) { wire(connectionId, preStartGame, isOnGame, gameId); }
};

/// The state of one seat as at the Baccarat table, with its cards if they are open.
struct PlayerDetails : BaccaratSequencedPacket::PlayerDetails {
    QString playerCards;
    /// A language key.
    QString handRank;
    /// Shown after it.
    QString rank;
    void Fields(auto& wire) {
        BaccaratSequencedPacket::PlayerDetails::Fields(wire);
        wire(playerCards, handRank, rank);
    }
};

/// A seat's cards turned up, with the key of its rank and a text shown after it.
struct ShowCardsPacket {
    std::int32_t seatNumber{};
    QString stringOfCards;
    QString handRank;
    QString handDetail;
    void Fields(auto& wire) { wire(seatNumber, stringOfCards, handRank, handDetail); }
};

/// The answer to a bonus request: a language key, and the price that "^buy_bonus" shows.
struct BonusDetailPacket {
    QString buyBonusText;
    std::int32_t amount{};
    void Fields(auto& wire) { wire(buyBonusText, amount); }
};

} // namespace Nimbra::PokerDealerSequencedPacket
