#include "games/poker/table/Seats.h"

namespace Nimbra::Poker::Client {
namespace {

constexpr Seconds CardFade = 0.5s;
constexpr Seconds Dimming = 0.25s;

} // namespace

void PlayerView::OnGameStartAsParticipant() {
    for (CardView& card : Cards)
        card.MoveFromDealerToOriginalPosition().Then(card, [&card] { card.FadeAway(CardFade); });
}

void PlayerView::OnGameEndShowHoldingCard() {
    if (!IsParticipant)
        return;
    // Turned, dimmed and faded out while hidden, then shown: the hand and its seat take each card in once, where
    // showing it bright and whole first made them lay themselves out round it and back in the same frame.
    for (CardView& card : Cards) {
        const int cardId = card.CardId;
        card.Reset();
        card.CardId = cardId;
        card.DarkenView.DarkenImmediate();
        card.FadeView.FadeIn(CardFade);
        card.ShowCardFront(cardId);
    }
}

void PlayerView::DarkenCard() {
    for (CardView& card : Cards)
        card.DarkenView.Darken(Dimming);
}

void PlayerView::ClearStatus() {
    winnerSign.Hide();
    BettingSeatView::ClearStatus();
}

void PlayerView::OnGameCleanUp() {
    Cards.Reset();
    BettingSeatView::OnGameCleanUp();
}

void PlayerViewController::Construct(const PokerClient& client, const AnchorTable& seats, const BetViewController& bets,
                                     IHttp& http) {
    BettingSeatController::Construct(client, seats, http);
    for (const auto* taken : {&client.PlayerTakeSeat, &client.SyncPlayerAtSeat})
        Route(*taken, [&client](PlayerView& view, const auto&) { view.Cards.UseOmaha(client.Info().Omaha); });
    Route(client.HandCard, [](PlayerView& view, const Shared::HandCardPacket& hand) { view.Cards.Assign(hand.Cards); });
    Route(client.PlayerEmoji, [](PlayerView& view, const Room::EmojiPacket& emoji) {
        view.EmojiView.Show(EmojiLoader::LoadEmoji(emoji.EmojiId));
    });
    client.OnDealCommunityCard.Subscribe(*this, [this] { ForEach(&PlayerView::ClearCheckCallRaise); });
    client.GameEndedBeforeContest.Subscribe(
        *this, [this, &bets] { bets.AddBetToPot().Passed().Then(*this, [this] { ShowHoldingCard(); }); });
}

} // namespace Nimbra::Poker::Client
