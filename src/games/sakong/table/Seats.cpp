/*
 * Adds this game's part to the room's common seats: the banker's frame, three cards and the points
 * of a hand. The controller turns round events into calls on the seat views, from the deal through
 * the shown hand to the clean-up. The overrides do their own work first and then hand over to the
 * base class.
 */
#include "games/sakong/table/Seats.h"

namespace Nimbra::BandarSakong::Client {

PlayerView::PlayerView(Component& parent, const Node& node, IHttp& http) : SeatView(parent, node, http) {
    Cards.Reset();
}

void PlayerView::Occupy(const SittingPlayerInfoPacket& player, const RoomInfo& room) {
    const bool isBanker = player.Seat == Shared::BankerSeat;
    imageProfilePictureFrameDealer.SetShown(isBanker);
    imageProfilePictureFrameBetttingPlayer.SetShown(!isBanker);
    SeatView::Occupy(player, room);
}

void PlayerView::OnGameStartAsParticipant() {
    IsParticipant = true;
    Cards.Deal({&Cards.holdingCard1, &Cards.holdingCard2, &Cards.holdingCard3});
}

// Ids and points are kept for any seat that gets a hand, but the faces turn only for one that was
// marked as taking part, so the start event has to come first.
void PlayerView::ShowHandCard(const Shared::HandCardPacket& hand) {
    receivedHandCard = true;
    valuePoint = hand.valuePoint;
    Cards.StoreIds(hand.Cards);
    if (IsParticipant)
        Cards.ShowFaces(3, false);
    TextPointView.ShowText(valuePoint);
}

void PlayerView::ClearStatus() {
    TextPointView.ResetText();
    SeatView::ClearStatus();
}

void PlayerView::OnGameCleanUp() {
    Cards.Reset();
    receivedHandCard = false;
    SeatView::OnGameCleanUp();
}

void PlayerView::OnDespawn() {
    Cards.Reset();
    Cards.SaveOriginalPosition();
    // Cleared here as well as in the clean-up, because a seat can be vacated in the middle of a
    // round.
    receivedHandCard = false;
    SeatView::OnDespawn();
}

void PlayerViewController::Construct(const BandarSakongClient& client, const SeatsPositionInitializer& seats,
                                     IHttp& http) {
    SeatController::Construct(client, seats, http);
    client.GameStartAll.Subscribe(*this, [this](const Shared::AllGameStartPacket& start) {
        ForEach([&start](PlayerView& view) {
            if (start.TakesPart(view.Seat))
                view.OnGameStartAsParticipant();
        });
    });
    // For a player who arrives during the round; it calls a separate method, not the one above
    // that deals the cards.
    client.SyncGameSession.Subscribe(*this, [this](const Shared::AllGameStartPacket& start) {
        ForEach([&start](PlayerView& view) {
            if (start.TakesPart(view.Seat))
                view.OnSyncGameSessionAsParticipant();
        });
    });
    // Live hands and those sent on rejoining take the same path.
    for (const auto* shown : {&client.ShowPlayerHandCard, &client.SyncGameSessionShowPlayerHandCard})
        Route(*shown, [](PlayerView& view, const Shared::HandCardPacket& hand) { view.ShowHandCard(hand); });
}

} // namespace Nimbra::BandarSakong::Client
