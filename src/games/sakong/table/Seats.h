#pragma once

#include "games/sakong/BandarSakongClient.h"
#include "room/sakong/SakongViews.h"
#include "room/table/SeatController.h"

namespace Nimbra::BandarSakong::Client {

using SeatsPositionInitializer = AnchorTable;
using BetsPositionInitializer = AnchorTable;
using Sakong::Client::CardView;

/// One seat: the banker's at seat 0, a player's elsewhere. Its cards fly in face down and vanish, and come back face
/// up when the hand is shown: SakongSeat.qml.
class PlayerView : public SeatView {
public:
    PlayerView(Component& parent, const Node& node, IHttp& http);

    void Occupy(const SittingPlayerInfoPacket& player, const RoomInfo& room) override;
    void OnSyncGameSessionAsParticipant() { IsParticipant = true; }
    void OnGameStartAsParticipant();
    /// Shows the faces, if the seat was dealt in, and the points in any case.
    void ShowHandCard(const Shared::HandCardPacket& hand);
    void ClearStatus() override;
    void OnGameCleanUp() override;

    Sakong::Client::HoldingCards Cards{*this};
    Sakong::Client::TextPointView TextPointView{*this, "valuePoint"};
    int valuePoint = 0;
    bool receivedHandCard = false;

private:
    void OnDespawn() override;

    Node imageProfilePictureFrameDealer{*this, "bankerFrame"};
    Node imageProfilePictureFrameBetttingPlayer{*this, "playerFrame"};
};

/// The nine seats, each always at its own anchor.
class PlayerViewController : public SeatController<PlayerView> {
public:
    using SeatController::SeatController;

    void Construct(const BandarSakongClient& client, const SeatsPositionInitializer& seats, IHttp& http);
};

} // namespace Nimbra::BandarSakong::Client
