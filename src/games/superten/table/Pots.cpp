/*
 * Plays the awards at the end of a round and shows the player's own cards. Each won pot is queued
 * as two steps: a routine that lights the hand, names the rank and flies the pot, then a hand-over
 * that dims the cards and brightens the pots again. The own-card panel moves to the player's seat
 * when cards arrive, and tells live cards, which come late and fade in, from resumed ones, which
 * appear at once. Both classes wait for the bets to reach the pots.
 */
#include "games/superten/table/Pots.h"

#include "room/animation/Extensions.h"

namespace Nimbra::SuperTen::Client {
namespace {

constexpr Seconds Highlight = 0.75s;
constexpr Seconds OwnCardDelay = 1s;
constexpr Seconds CardFade = 0.5s;

} // namespace

void PotViewController::Construct(const SuperTenClient& client, const AnchorTable& pots, const AnchorTable& seats,
                                  const BetViewController& bets, PlayerViewController& players,
                                  SoundPlayer& soundPlayer) {
    PotController::Construct(client, pots, seats, bets);
    // These pointers are borrowed, so their targets must outlive this controller. They are set
    // before the subscription because the award steps use them.
    _bets = &bets;
    _players = &players;
    _soundPlayer = &soundPlayer;
    client.PlayerWinPot.Subscribe(*this, &PotViewController::HandlePlayerWinPot);
}

void PotViewController::HandlePlayerWinPot(const Shared::PlayerWinPotPacket& win) {
    const Handle<PlayerView> winner = _players->TryGetPlayerViewAtSeat(win.WinnerSeat);
    // An award with nobody at the seat, or for a pot that is not on the table, is dropped without
    // queueing anything.
    if (!winner || !TablePot(win.PotId))
        return;
    // The winner may leave while the award waits, and the view serve another seat: a handle then reads as empty.
    const auto handOver = [this, winner] {
        _players->DarkenHoldingCard();
        BrightenTablePots();
        return winner ? winner->DarkenCards() : Task();
    };
    Enqueue({[this, win, winner] { return PlayWin(win, winner); }, handOver});
}

// The packet and handle are taken by value because a coroutine may resume after its caller's
// references have ended. If the pot is gone by then, the award ends with no sound or badge.
Routine PotViewController::PlayWin(Shared::PlayerWinPotPacket win, Handle<PlayerView> winner) {
    const Handle<PotView> pot = SingleOut(win.PotId);
    if (!pot)
        co_return;
    if (win.showHand && winner) {
        winner->BrightenCards();
        co_await Wait(Highlight);
    }
    _soundPlayer->PlaySound(SoundCode::WinChips);
    // Clears the badge of the pot before, so that with two pots the first winner's rank is not
    // still up during the second award.
    _players->ResetAllWinnerValueView();
    // Tested again because the seat can empty during the 0.75 second highlight. The pot flies to
    // the seat number in either case.
    if (winner) {
        winner->OnWinPotShowWinner(win.handRank);
        winner->winnerSign.Show();
    }
    const Routine flight = FlyToSeat(pot, win.PotId, win.WinnerSeat);
    co_await flight;
}

// The handlers keep references to the client, positions and bets, so all three must outlive this
// component.
void YourHoldingCardController::Construct(const SuperTenClient& client,
                                          const YourHoldingCardPositionInitializer& positions,
                                          const BetViewController& bets) {
    ResetCards();
    client.GameStartParticipant.Subscribe(*this, [this, &client, &positions](const auto& packet) {
        if (TakePlace(client, positions))
            HandleGameStartParticipant(packet, false);
    });
    client.SyncGameSessionParticipant.Subscribe(*this, [this, &client, &positions](const auto& packet) {
        if (TakePlace(client, positions))
            HandleGameStartParticipant(packet, true);
    });
    client.DealThirdCardParticipant.Subscribe(*this, [this, &client, &positions, &bets](int cardId) {
        if (!TakePlace(client, positions))
            return;
        _pendingThird = ShowThirdCardLater(bets, cardId);
    });
    client.SyncDealThirdCardParticipant.Subscribe(*this, [this, &client, &positions](int cardId) {
        if (TakePlace(client, positions))
            HandleDealThirdCardParticipant(cardId, true);
    });
    client.GameEndedBeforeContest.Subscribe(*this, [this, &bets] { HandleGameEndedBeforeContest(bets); });
    client.YouLeaveSeat.Subscribe(*this, [this] {
        _isYouParticipant = false;
        ResetCards();
    });
    client.WhenRoundIsVoid(*this, [this] {
        _isYouParticipant = false;
        // This is the one place that lowers the flag; while it is up, a third card that is still
        // waiting stays hidden.
        _gameEnded = false;
        ResetCards();
    });
}

Routine YourHoldingCardController::ShowThirdCardLater(const BetViewController& bets, int cardId) {
    co_await bets.AddBetToPot().Passed();
    co_await Wait(OwnCardDelay);
    // The round can end during the wait for the bets or the second after it. Without this test the
    // third card would appear after the first two had begun to fade out.
    if (!_gameEnded)
        HandleDealThirdCardParticipant(cardId, false);
}

// Besides moving the panel, this marks the player as taking part, which the fade at the end of the
// round requires. It is therefore called only for messages that bring the player's own cards.
bool YourHoldingCardController::TakePlace(const SuperTenClient& client,
                                          const YourHoldingCardPositionInitializer& positions) {
    const std::optional<int> seat = client.Seats.YourSeat();
    if (!seat || *seat >= positions.Count())
        return false;
    _isYouParticipant = true;
    SetWorldPosition(positions[*seat]);
    return true;
}

void YourHoldingCardController::HandleGameStartParticipant(const Shared::ParticipantGameStartPacket& packet,
                                                           bool isResumed) {
    _cardView3.Reset();
    if (isResumed) {
        _cardView1.ShowCard(packet.Cards[0]);
        _cardView2.ShowCard(packet.Cards[1]);
        return;
    }
    // Kept in a slot so that ResetCards can stop it. The loop runs over the packet's two cards,
    // indexes 0 and 1, and leaves the third view alone.
    _pending = Room::Client::Extensions::Delay(*this, OwnCardDelay).Then(*this, [this, packet] {
        for (std::size_t index = 0; index < packet.Cards.size(); ++index) {
            _cardViews.at(index)->ShowCard(packet.Cards.at(index));
            _cardViews.at(index)->FadeView.FadeIn(CardFade);
        }
    });
}

void YourHoldingCardController::HandleDealThirdCardParticipant(int cardId, bool isResumed) {
    _cardView3.ShowCard(cardId);
    if (!isResumed)
        _cardView3.FadeView.FadeIn(CardFade);
}

void YourHoldingCardController::HandleGameEndedBeforeContest(const BetViewController& bets) {
    if (!_isYouParticipant)
        return;
    // Raised before the wait below, so that it also holds back a third card falling due in the
    // meantime.
    _gameEnded = true;
    bets.AddBetToPot().Passed().Then(*this, [this] {
        for (CardView* card : _cardViews) {
            // A round that ends before the third card has only two to fade.
            if (card->IsShown())
                card->FadeView.FadeOut(CardFade);
        }
    });
}

void YourHoldingCardController::ResetCards() {
    // The waiting deals are stopped first; otherwise one could bring cards back after the reset.
    _pending.Stop();
    _pendingThird.Stop();
    for (CardView* card : _cardViews)
        card->Reset();
}

} // namespace Nimbra::SuperTen::Client
