#pragma once

#include "framework/packets/GameType.h"

#include <QStringList>

#include <vector>

namespace Nimbra {
struct GameServerInformationPacket;
}

namespace Nimbra::MainClient {

/// "3/9".
QString PlayerTextOf(std::int32_t sittingPlayerCount, std::int32_t seatCount);

/// One room of the lobby's list. The amounts that its game does not have stay 0.
struct RoomModel2 {
    Nimbra::GameType GameType{};
    std::int32_t ServerProcessId{}; ///< What a request to watch names.
    std::int32_t SettingId{};       ///< What a request for a seat names.
    QString RoomName;
    std::int32_t SeatCount{};
    std::int32_t SittingPlayerCount{};
    bool ForceUseAccountChipsAsMaximum = false;
    std::int32_t MinimumBuyIn{};
    std::int32_t MaximumBuyIn{};
    std::int32_t Blind{};
    std::int32_t Stake{};
    std::int32_t Dealer{};
    std::int32_t MinBet{};
    std::int32_t MaxBet{};
    std::int32_t RoomRank{};
    std::int32_t MinimumBonusPrice{};
    std::int32_t MaximumBonusPrice{};
    bool FastRoom = false;

    /// Throws WireError if a property that the game needs is missing or is no integer.
    static RoomModel2 From(const GameServerInformationPacket& packet);

    [[nodiscard]] QString PlayerText() const { return PlayerTextOf(SittingPlayerCount, SeatCount); }
    /// Without the marker that ends a fast room's name.
    [[nodiscard]] QString DisplayName() const;
    /// The amounts of its row in the room list, and of its entry in the play-now list.
    [[nodiscard]] QStringList RowTexts() const;
    [[nodiscard]] QStringList DropDownTexts() const;
};

void SetRoomPropertiesOFGameType(const GameServerInformationPacket& packet, RoomModel2& room);

/// The rooms of one rank as the list shows them: occupied ones first, then by stakes, otherwise in the given order.
std::vector<RoomModel2> RoomsToShow(const std::vector<RoomModel2>& rooms, GameType game, std::int32_t rank);
/// The first room of each stake level of one rank, lowest stakes first.
std::vector<RoomModel2> StakeLevels(const std::vector<RoomModel2>& rooms, GameType game, std::int32_t rank);

} // namespace Nimbra::MainClient
