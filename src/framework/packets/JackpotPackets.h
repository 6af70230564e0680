#pragma once

#include "framework/net/Packet.h"

namespace Nimbra {

/// A win announced to every domino and Three Card Poker room. `prize` is the hand's code, "1" to "4".
struct JackpotBonusPacket {
    QString roomName;
    QString playerName;
    QString prize;
    Decimal amount;
    void Fields(auto& wire) { wire(roomName, playerName, prize, amount); }
};

/// A win announced to every poker room. `JackpotHand` is a key of the language table.
struct PokerAllJackpotWinEventPacket {
    QString UserName;
    std::int32_t Amount{};
    QString JackpotHand;
    QString RoomName;
    void Fields(auto& wire) { wire(UserName, Amount, JackpotHand, RoomName); }
};

/// The Ceme jackpot's shares, from the master to a game server.
struct JackpotDetailCemePacket {
    std::int32_t sixGodWinPercentage{};
    std::int32_t twinSeriesPercentage{};
    std::int32_t pureBigPercentage{};
    std::int32_t pureSmallPercentage{};
    double jackpotPercentage{};

    void Fields(auto& wire) {
        wire(sixGodWinPercentage, twinSeriesPercentage, pureBigPercentage, pureSmallPercentage, jackpotPercentage);
    }
};

/// The Sakong jackpot's shares, from the master to a game server.
struct JackpotDetailSakongPacket {
    std::int32_t AAAWinPercentage{};
    std::int32_t KKKPercentage{};
    std::int32_t QQQPercentage{};
    std::int32_t JJJPercentage{};
    double jackpotPercentage{};

    void Fields(auto& wire) { wire(AAAWinPercentage, KKKPercentage, QQQPercentage, JJJPercentage, jackpotPercentage); }
};

/// The Three Card Poker jackpot's shares, from the master to a game server.
struct JackpotDetailThreeCardPokerPacket {
    std::int32_t RoyalFlushWinPercentage{};
    std::int32_t StraightFlushWinPercentage{};
    std::int32_t ThreeOfAKindWinPercentage{};
    double jackpotPercentage{};

    void Fields(auto& wire) {
        wire(RoyalFlushWinPercentage, StraightFlushWinPercentage, ThreeOfAKindWinPercentage, jackpotPercentage);
    }
};

/// The free jackpots' amounts, from the master to a game server.
struct FreeJackpotPacket {
    Decimal FreeJackpotGroup1;
    Decimal FreeJackpotGroup2;
    Decimal FreeJackpotGroup3;
    void Fields(auto& wire) { wire(FreeJackpotGroup1, FreeJackpotGroup2, FreeJackpotGroup3); }
};

namespace Tarn::GameShared {

/// What the special domino hands pay.
struct JackpotDetailPacket {
    std::int32_t sixGodWinMultiplier{};
    std::int32_t twinSeriesMultiplier{};
    std::int32_t pureBigMultiplier{};
    std::int32_t pureSmallMultiplier{};
    std::int32_t bonusAmount1{};
    std::int32_t bonusAmount2{};
    std::int32_t bonusAmount3{};

    void Fields(auto& wire) {
        wire(sixGodWinMultiplier, twinSeriesMultiplier, pureBigMultiplier, pureSmallMultiplier, bonusAmount1,
             bonusAmount2, bonusAmount3);
    }
};

} // namespace Tarn::GameShared

} // namespace Nimbra
