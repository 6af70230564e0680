/*
 * Runs the board's cards and the player's own large cards through a hand. Dealt board cards join a
 * queue that one routine empties, while the player's own cards appear at their seat after a delay.
 * When the game ends before the contest, both wait for the bets to pass into the pot; then the
 * board darkens and completes the task that pot awards wait on, and the player's own cards fade
 * out. A void round stops the routines and resets both.
 */
#include "games/poker/table/Cards.h"

#include "engine/core/Log.h"
#include "games/poker/rules/Card.h"

namespace Nimbra::Poker::Client {
namespace {

constexpr Seconds BoardCardGap = 0.05s;
constexpr Seconds BoardCardFlight = 0.3s;
constexpr Seconds Dimming = 0.25s;
/// The player's own cards show when the backs have reached the seats.
constexpr Seconds OwnCardsDelay = 1s;
constexpr Seconds OwnCardsFade = 0.5s;

} // namespace

void CommunityCardController::Construct(const PokerClient& client, SoundPlayer& soundPlayer,
                                        const BetViewController& bets) {
    _soundPlayer = &soundPlayer;
    _bets = &bets;
    client.GameStartAll.Subscribe(*this, &CommunityCardController::ResetCards);
    // Stopping the routines ends a showdown that still waits on the bets, so it cannot complete
    // the renewed task for a round that is gone. Renewing makes the next awards wait for their own
    // darkening.
    client.WhenRoundIsVoid(*this, [this] {
        StopRoutines();
        ResetCards();
        _darkened.Renew();
    });
    client.SyncGameSession.Subscribe(*this, &CommunityCardController::HandleSyncGameSession);
    client.OnDealCommunityCard.Subscribe(*this, &CommunityCardController::HandleDealCommunityCard);
    client.GameEndedBeforeContest.Subscribe(*this, &CommunityCardController::HandleGameEndBeforeContest);
}

// The cards start together with the same duration, so the last one's task stands for the whole
// board.
Task CommunityCardController::DarkenCards() {
    Task last;
    for (CardView& card : CardViews)
        last = card.DarkenView.Darken(Dimming);
    return last;
}

void CommunityCardController::ResetCards() {
    _revealCardCount = 0;
    _dealing.Stop();
    _movingCardViews.clear();
    for (CardView& card : CardViews)
        card.Reset();
}

void CommunityCardController::HandleDealCommunityCard(int cardId) {
    _soundPlayer->PlaySound(SoundCode::FlipCard);
    if (!CardViews.Has(_revealCardCount))
        return;
    CardView& card = CardViews[_revealCardCount++];
    card.ShowCard(cardId);
    _movingCardViews.push_back(&card);
    if (!_dealing.IsRunning())
        _dealing = Deal();
}

void CommunityCardController::HandleSyncGameSession(const Shared::SyncGameSessionPacket& session) {
    ResetCards();
    for (int place = 0; const int cardId : session.CommunityCards) {
        // One past the last card stands for a card that lies face down.
        if (cardId <= Shared::Card::DeckSize) {
            CardViews[place].ShowCard(cardId);
            // Counts open cards only, so with three of them the next dealt card goes to index 3.
            // This relies on the open cards coming first.
            ++_revealCardCount;
        }
        ++place;
    }
}

Routine CommunityCardController::Deal() {
    while (!_movingCardViews.empty()) {
        co_await Wait(BoardCardGap);
        CardView& card = *_movingCardViews.front();
        _movingCardViews.pop_front();
        card.MoveFromDealerToOriginalPositionOverrideDuration(BoardCardFlight);
        card.PlayScaleAnimationAndLoadCardSpriteOnZeroX(card.CardId);
    }
}

Routine CommunityCardController::HandleGameEndBeforeContest() {
    Log::Line("GameEndBeforeContest");
    // Taken before the wait and used only for the log; Passed is awaited either way.
    const bool mustWait = _bets->AddBetToPot().IsActive();
    Log::Line(mustWait ? "AddBetToPotActive true, wait complete" : "AddBetToPotActive false");
    co_await _bets->AddBetToPot().Passed();
    const Task darkening = DarkenCards();
    if (mustWait)
        Log::Line("AddBetToPotActive, wait completes");
    co_await darkening;
    _darkened.Complete();
}

void YourHoldingCardController::Construct(const PokerClient& client, const AnchorTable& positions,
                                          const BetViewController& bets) {
    _client = &client;
    _positions = &positions;
    client.OnValidatedByServer.Subscribe(*this, [this] { _cards.UseOmaha(_client->Info().Omaha); });
    client.YouLeaveSeat.Subscribe(*this, &YourHoldingCardController::Reset);
    client.WhenRoundIsVoid(*this, &YourHoldingCardController::Reset);
    client.GameStartParticipant.Subscribe(*this, &YourHoldingCardController::Deal);
    client.SyncGameSessionParticipant.Subscribe(*this, [this](const Shared::ParticipantGameStartPacket& resumed) {
        if (TakePart())
            Reveal(resumed.Cards);
    });
    client.GameEndedBeforeContest.Subscribe(
        *this, [this, &bets] { bets.AddBetToPot().Passed().Then(*this, [this] { FadeAway(); }); });
}

bool YourHoldingCardController::TakePart() {
    const std::optional<int> seat = _client->Seats.YourSeat();
    _isYouParticipant = seat.has_value();
    if (seat)
        SetWorldPosition((*_positions)[*seat]);
    return _isYouParticipant;
}

// The packet is taken by value because its cards are still needed after the delay.
Routine YourHoldingCardController::Deal(Shared::ParticipantGameStartPacket start) {
    if (!TakePart())
        co_return;
    co_await Wait(OwnCardsDelay);
    Reveal(start.Cards);
    for (CardView& card : _cards)
        card.FadeView.FadeIn(OwnCardsFade);
}

void YourHoldingCardController::Reveal(const Shared::HoleCards& ids) {
    _cards.Assign(ids);
    for (CardView& card : _cards)
        card.ShowCard(card.CardId);
}

void YourHoldingCardController::FadeAway() {
    if (!_isYouParticipant)
        return;
    for (CardView& card : _cards)
        card.FadeView.FadeOut(OwnCardsFade);
}

// Stops a deal still in its delay, so that no cards appear after the player has left the seat.
// With the flag cleared, a FadeAway that comes later does nothing.
void YourHoldingCardController::Reset() {
    _isYouParticipant = false;
    StopRoutines();
    _cards.Reset();
}

} // namespace Nimbra::Poker::Client
