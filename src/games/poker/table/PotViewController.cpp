/*
 * Turns each win or split packet into a queued award made of two steps: the show itself, then a
 * hand-over that darkens the lit cards again. The show singles out the pot, lights the winning
 * cards on the board and in the winner's hand, and sends the chips to the seat. Packets that name
 * a pot not on the table are dropped.
 */
#include "games/poker/table/PotViewController.h"

namespace Nimbra::Poker::Client {

void PotViewController::Construct(const PokerClient& client, const AnchorTable& pots, const AnchorTable& seats,
                                  const BetViewController& bets, PlayerViewController& players,
                                  CommunityCardController& board, SoundPlayer& soundPlayer) {
    PotController::Construct(client, pots, seats, bets);
    _players = &players;
    _board = &board;
    _soundPlayer = &soundPlayer;
    client.PlayerWinPot.Subscribe(*this, &PotViewController::HandleWin);
    client.SplitPotToPlayer.Subscribe(*this, &PotViewController::HandleSplit);
}

void PotViewController::HandleWin(const Shared::PlayerWinPotPacket& win) {
    const Handle<PlayerView> winner = _players->TryGetPlayerViewAtSeat(win.WinnerSeat);
    if (!winner || !TablePot(win.PotId))
        return;
    // Runs after the award has been queued, so the winner's handle is tested again. Darkening the
    // cards lets the next pot's highlight stand out.
    const auto handOver = [this, winner] {
        BrightenTablePots();
        if (winner)
            winner->DarkenCard();
        return _board->DarkenCards();
    };
    Enqueue({[this, win, winner] { return PlayWin(win, winner); }, handOver});
}

void PotViewController::HandleSplit(const Shared::SplitPotToPlayerPacket& split) {
    if (!TablePot(split.PotId))
        return;
    // A split may have lit several hands, so every player's cards are darkened, not one winner's.
    const auto handOver = [this] {
        _players->DarkenHoldingCard();
        return _board->DarkenCards();
    };
    Enqueue({[this, split] { return PlaySplit(split); }, handOver});
}

Routine PotViewController::PlayWin(Shared::PlayerWinPotPacket win, Handle<PlayerView> winner) {
    const Handle<PotView> pot = SingleOut(win.PotId);
    if (!pot)
        co_return;
    if (win.BrightenHighlightCard) {
        if (winner) // They may have left while the award waited.
            BrightenHighlightCards(*winner, win.HighlightCards);
        co_await Wait(Highlight);
    }
    _soundPlayer->PlaySound(SoundCode::WinChips);
    const Routine flight = FlyToSeat(pot, win.PotId, win.WinnerSeat);
    co_await flight;
}

Routine PotViewController::PlaySplit(Shared::SplitPotToPlayerPacket split) {
    const Handle<PotView> pot = SingleOut(split.PotId);
    if (!pot)
        co_return;
    std::vector<int> winners;
    _players->ForEach([&](PlayerView& player) {
        // The packet's lists are indexed by seat. Only players present now are visited, so a
        // winner who has left gets no highlight and no chips.
        const auto seat = static_cast<std::size_t>(player.Seat);
        if (split.IsWinner.at(seat)) {
            BrightenHighlightCards(player, split.HighlightCards.at(seat));
            winners.push_back(player.Seat);
        }
    });
    co_await Wait(Highlight);

    for (const int seat : winners) {
        const Handle<PotView> token = SpawnPotView(split.PotId);
        token->ShowChipsOnly(pot->Amount.Get()); // The shares are not told.
        FlyToSeat(token, split.PotId, seat);
    }
    _soundPlayer->PlaySound(SoundCode::WinChips);
    // The pot goes only after the loop, since each token reads its amount from it.
    pot.Despawn();
    co_await Wait(Flight + Rest);
    BrightenTablePots();
}

void PotViewController::BrightenHighlightCards(PlayerView& player, const Shared::FiveCards& ids) {
    // Matches by card id, so the same five ids can be looked up both on the board and in the hand.
    const auto brighten = [&ids](auto& cards) {
        for (CardView& card : cards) {
            if (std::ranges::count(ids, card.CardId) > 0)
                card.DarkenView.Brighten(Dimming);
        }
    };
    player.winnerSign.Show();
    brighten(_board->CardViews);
    brighten(player.Cards);
}

} // namespace Nimbra::Poker::Client
