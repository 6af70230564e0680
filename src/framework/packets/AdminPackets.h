#pragma once

#include "framework/net/Packet.h"
#include "framework/packets/GameType.h"

// What the servers and the administration tool say about players and rooms. The client speaks none of it.

namespace Nimbra::Admin {

/// The tool's identity.
struct AdminIdentityPacket {
    std::int32_t id{};
    Decimal IDR;
    void Fields(auto& wire) { wire(id, IDR); }
};

/// Names a player.
struct AdminPlayerPacket {
    std::int32_t UserId{};
    QString Name;
    void Fields(auto& wire) { wire(UserId, Name); }
};

/// A player's wallets and whereabouts.
struct AdminPlayerStatusPacket {
    std::int32_t UserId{};
    Decimal GlobalMoney;
    Decimal CasualMoney;
    Decimal UsdMoney;
    QString LobbyStatus;
    bool BannedFromJoiningGame{};
    bool ConnectedToAnyRoom{};

    void Fields(auto& wire) {
        wire(UserId, GlobalMoney, CasualMoney, UsdMoney, LobbyStatus, BannedFromJoiningGame, ConnectedToAnyRoom);
    }
};

/// A room's players and robots, by seat.
struct UpdateRoomSittingPlayerPacket {
    std::int32_t ServerProcessId{};
    std::map<std::int32_t, QString> SeatPlayerName;
    std::map<std::int32_t, std::int32_t> SeatRobotUserId;
    void Fields(auto& wire) { wire(ServerProcessId, SeatPlayerName, SeatRobotUserId); }
};

/// A room in full. Only the limits of the room's own game travel.
struct AdminRoomDetailPacket : UpdateRoomSittingPlayerPacket {
    QString AgentName;
    QString RoomName;
    Nimbra::GameType GameType{};
    std::int32_t PokerMinimumSitInAmount{};
    std::int32_t PokerMaximumSitInAmount{};
    std::int32_t PokerJackpotPrice{};
    std::int32_t PokerMinimumBonusPrice{};
    std::int32_t PokerMaximumBonusPrice{};
    std::int32_t DominoMinimumBonusPrice{};
    std::int32_t DominoMaximumBonusPrice{};
    std::int32_t DominoMinimunBuyIn{};
    std::int32_t DominoMaximunBuyIn{};
    std::int32_t CemeMinimumSitInAmount{};
    std::int32_t CemeMinimumSitInAmountDealer{};
    std::int32_t CapsaMinimumSitInAmount{};
    std::int32_t CapsaMinimumSitInAmountDealer{};
    std::int32_t BandarSakongMinimumSitInAmount{};
    std::int32_t BandarSakongMinimumSitInAmountDealer{};
    std::int32_t SuperTenMinimumSitInAmount{};
    std::int32_t SuperTenMaximumSitInAmount{};
    std::int32_t RobotLimitCount{};
    bool AllowToSeat{};
    QString PortNumber;
    QString Blind;

    void Fields(auto& wire) {
        UpdateRoomSittingPlayerPacket::Fields(wire);
        wire(AgentName, RoomName, GameType);
        GameLimits(wire);
        wire(RobotLimitCount, AllowToSeat, PortNumber, Blind);
    }

private:
    void GameLimits(auto& wire) {
        switch (GameType) {
            using enum Nimbra::GameType;
        case Poker:
        case OmahaPoker:
            wire(PokerMinimumSitInAmount, PokerMaximumSitInAmount, PokerJackpotPrice, PokerMinimumBonusPrice,
                 PokerMaximumBonusPrice);
            break;
        case DominoPlayer:
            wire(DominoMinimumBonusPrice, DominoMaximumBonusPrice, DominoMinimunBuyIn, DominoMaximunBuyIn);
            break;
        case DominoDealer:
        case Ceme:
        case CemeAdu:
        case ThreeCardPokerPlayer:
        case ThreeCardPokerDealer:
            wire(DominoMinimumBonusPrice, DominoMaximumBonusPrice, CemeMinimumSitInAmount,
                 CemeMinimumSitInAmountDealer);
            break;
        case CapsaPlayer:
        case CapsaDealer:
        case BigTwo:
        case BaccaratDealer:
        case Baccarat:
        case PokerDealer: wire(CapsaMinimumSitInAmount, CapsaMinimumSitInAmountDealer); break;
        case BandarSakong: wire(BandarSakongMinimumSitInAmount, BandarSakongMinimumSitInAmountDealer); break;
        case SuperTen: wire(SuperTenMinimumSitInAmount, SuperTenMaximumSitInAmount); break;
        default: break;
        }
    }
};

/// The games in which robots sit down by themselves.
struct UpdateAutoSitStatusPacket {
    bool isPokerAutoSitDownOn{};
    bool isOmahaAutoSitDownOn{};
    bool isCapsaPlayerAutoSitDownOn{};
    bool isCapsaDealerAutoSitDownOn{};
    bool isDominoPlayerAutoSitDownOn{};
    bool isDominoDealerAutoSitDownOn{};
    bool isBigTwoAutoSitDownOn{};
    bool isBaccaratDealerAutoSitDownOn{};
    bool isBaccaratAutoSitDownOn{};
    bool isCemeAutoSitDownOn{};
    bool isCapsaDealerAutoSitDownOnDealer{};
    bool isCemeAutoSitDownOnDealer{};
    bool isBaccaratDealerAutoSitDownOnDealer{};
    bool isBandarSakongAutoSitDownOn{};
    bool isBandarSakongAutoSitDownOnDealer{};
    bool isSuperTenAutoSitDownOn{};
    bool isPokerDealerAutoSitDownOn{};
    bool isPokerDealerAutoSitDownOnDealer{};
    bool isCemeAduAutoSitDownOn{};
    bool isThreeCardPokerDealerAutoSitDownOn{};
    bool isThreeCardPokerDealerAutoSitDownOnDealer{};
    bool isThreeCardPokerPlayerAutoSitDownOn{};

    void Fields(auto& wire) {
        wire(isPokerAutoSitDownOn, isOmahaAutoSitDownOn, isCapsaPlayerAutoSitDownOn, isCapsaDealerAutoSitDownOn,
             isDominoPlayerAutoSitDownOn, isDominoDealerAutoSitDownOn, isBigTwoAutoSitDownOn,
             isBaccaratDealerAutoSitDownOn, isBaccaratAutoSitDownOn, isCemeAutoSitDownOn,
             isCapsaDealerAutoSitDownOnDealer, isCemeAutoSitDownOnDealer, isBaccaratDealerAutoSitDownOnDealer,
             isBandarSakongAutoSitDownOn, isBandarSakongAutoSitDownOnDealer, isSuperTenAutoSitDownOn,
             isPokerDealerAutoSitDownOn, isPokerDealerAutoSitDownOnDealer, isCemeAduAutoSitDownOn,
             isThreeCardPokerDealerAutoSitDownOn, isThreeCardPokerDealerAutoSitDownOnDealer,
             isThreeCardPokerPlayerAutoSitDownOn);
    }
};

/// Opens one room of a stake level.
struct CreateRoomPacket {
    std::int32_t settingID{};
    bool fastRoom{};
    QString agentName;
    bool extraA{};
    void Fields(auto& wire) { wire(settingID, fastRoom, agentName, extraA); }
};

/// Opens a game's default rooms.
struct CreateRoomsUsingDefaultRoomSettingsPacket {
    GameType gameType{};
    QString agentName;
    void Fields(auto& wire) { wire(Wire::As<std::int32_t>(gameType), agentName); }
};

/// A currency server's default rooms.
struct DefaultRoomSettingsPacket {
    QString agentName;
    QString settings;
    void Fields(auto& wire) { wire(agentName, settings); }
};

/// A player's chat on its way to the master.
struct GameServerToMasterPlayerChatPacket {
    std::int32_t UserId{};
    QString ChatMessage;
    void Fields(auto& wire) { wire(UserId, ChatMessage); }
};

/// A player's chat on its way to the tool.
struct MasterToAdminPlayerChatPacket {
    std::int32_t ServerProcessId{};
    QString PlayerChatMessage;
    void Fields(auto& wire) { wire(ServerProcessId, PlayerChatMessage); }
};

} // namespace Nimbra::Admin
