#include "games/sakong/table/Seats.h"

namespace Nimbra::BandarSakong::Client {
namespace {

constexpr Seconds CardFade = 0.5s;

} // namespace

PlayerView::PlayerView(Component& parent, const Node& node, IHttp& http) : SeatView(parent, node, http) {
    ResetCards();
}

void PlayerView::Occupy(const SittingPlayerInfoPacket& player, const RoomInfo& room) {
    const bool isBanker = player.Seat == Shared::BankerSeat;
    imageProfilePictureFrameDealer.SetShown(isBanker);
    imageProfilePictureFrameBetttingPlayer.SetShown(!isBanker);
    SeatView::Occupy(player, room);
}

void PlayerView::OnGameStartAsParticipant() {
    IsParticipant = true;
    holdingCard2.MoveFromDealerToOriginalPosition();
    holdingCard3.MoveFromDealerToOriginalPosition();
    // The first card's flight stands for all three; a reset on the way stops it, and so the fade.
    holdingCard1.MoveFromDealerToOriginalPosition().Then(*this, [this] {
        for (CardView* card : cardViews())
            card->FadeView.FadeOut(CardFade);
    });
}

void PlayerView::ShowHandCard(const Shared::HandCardPacket& hand) {
    receivedHandCard = true;
    valuePoint = hand.valuePoint;
    for (std::size_t index = 0; CardView * card : cardViews()) {
        const int id = hand.Cards.at(index++);
        card->CardId = id;
        if (!IsParticipant)
            continue;
        card->ShowCard(id);
        card->DarkenView.KillCurrentDarkenTween();
        card->FadeView.FadeIn(CardFade);
    }
    TextPointView.ShowText(valuePoint);
}

void PlayerView::ClearStatus() {
    TextPointView.ResetText();
    SeatView::ClearStatus();
}

void PlayerView::OnGameCleanUp() {
    ResetCards();
    SeatView::OnGameCleanUp();
}

void PlayerView::OnDespawn() {
    ResetCards();
    for (CardView* card : cardViews())
        card->SaveOriginalPosition();
    SeatView::OnDespawn();
}

void PlayerView::ResetCards() {
    for (CardView* card : cardViews())
        card->Reset();
    receivedHandCard = false;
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
    client.SyncGameSession.Subscribe(*this, [this](const Shared::AllGameStartPacket& start) {
        ForEach([&start](PlayerView& view) {
            if (start.TakesPart(view.Seat))
                view.OnSyncGameSessionAsParticipant();
        });
    });
    for (const auto* shown : {&client.ShowPlayerHandCard, &client.SyncGameSessionShowPlayerHandCard})
        Route(*shown, [](PlayerView& view, const Shared::HandCardPacket& hand) { view.ShowHandCard(hand); });
}

} // namespace Nimbra::BandarSakong::Client
