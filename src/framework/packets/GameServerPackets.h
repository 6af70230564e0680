#pragma once

#include "framework/packets/MasterPackets.h"
#include "framework/packets/RoomCatalogue.h"

namespace Nimbra {

/// A game scene's identity request.
struct GetGameClientUserInformationPacket {
    QString uid; ///< The room ticket.
    QString ipAddress;
    bool isViewer{};
    std::int32_t userID{}; ///< Always 0: the server knows the player by the ticket.
    void Fields(auto& wire) { wire(uid, ipAddress, isViewer, userID); }
};

/// A stake level at which a viewer may ask for a seat.
struct QuickSeatSetting {
    std::uint8_t Id{};
    std::int64_t MinimumSitIn{};
    std::int64_t MaximumSitIn{};
    std::int64_t DealerMinimumSitIn{};
    std::vector<QString> Texts;
    void Fields(auto& wire) { wire(Id, MinimumSitIn, MaximumSitIn, DealerMinimumSitIn, Texts); }
};

/// The player's record as the game server validated it.
struct ValidatedUserInformationPacket {
    QString Name;
    std::int32_t DatabaseUserId{};
    QString DatabaseToken;
    std::int32_t WalletType{};
    QString CurrencyCode;
    QString ProfilePictureUrl;
    bool AllowSitIn{}; ///< The player sits at once, at TakingSeat with SitInAmount.
    std::int32_t TakingSeat{};
    Decimal SitInAmount;
    QString AgentID;
    std::vector<QuickSeatSetting> QuickSeatSettings;
    bool WebUser{};

    void Fields(auto& wire) {
        wire(Name, DatabaseUserId, DatabaseToken, WalletType, CurrencyCode, ProfilePictureUrl, AllowSitIn);
        if (AllowSitIn)
            wire(TakingSeat, SitInAmount);
        wire(AgentID, QuickSeatSettings, WebUser);
    }
};

/// The game server's welcome: the player's record, then the room.
struct JoinedGameServerPacket : ValidatedUserInformationPacket {
    Nimbra::GameType GameType{};
    QString AgentName;
    QString RoomName;
    std::int32_t PeerId{};
    StringDictionary RoomExtraProperties; ///< See RoomCatalogue.h.
    StringDictionary GameSyncs;
    std::uint8_t SeatCount{};
    QString ReconnectionToken;
    PokerGame::RoomRank PokerRoomRank{}; ///< Private poker tables send none.

    void Fields(auto& wire) {
        ValidatedUserInformationPacket::Fields(wire);
        wire(Wire::As<std::int32_t>(GameType), AgentName, RoomName, PeerId, RoomExtraProperties, GameSyncs, SeatCount,
             ReconnectionToken);
        if (GameType == Nimbra::GameType::Poker || GameType == Nimbra::GameType::OmahaPoker)
            wire(PokerRoomRank);
    }
};

/// A viewer's request for a seat, which each table sends under an op code of its own.
struct ClientViewerRequestQuickSeatPacket {
    QString AgentName;
    Decimal SitInAmount;
    std::int32_t RoomSettingId{};
    bool CapsaSitAsDealer{}; ///< Serves every dealer game.
    bool FastRoom{};
    void Fields(auto& wire) { wire(AgentName, SitInAmount, RoomSettingId, CapsaSitAsDealer, FastRoom); }
};

/// A viewer's request as the servers pass it among themselves.
struct ViewerRequestQuickSeatPacket : RequestQuickSeatPacket {
    std::int32_t ViewerUserId{};
    bool WebUser{};

    void Fields(auto& wire) {
        RequestQuickSeatPacket::Fields(wire);
        wire(ViewerUserId, WebUser);
    }
};

} // namespace Nimbra
