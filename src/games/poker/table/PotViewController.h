#pragma once

#include "games/poker/table/Cards.h"
#include "games/poker/table/Seats.h"
#include "room/table/PotController.h"

namespace Nimbra::Poker::Client {

/// Plays the end of a hand. Once the board has darkened, each pot in turn lights the cards that won it and flies to
/// its winner, or in parts to its winners.
class PotViewController : public PotController {
public:
    using PotController::PotController;

    void Construct(const PokerClient& client, const AnchorTable& pots, const AnchorTable& seats,
                   const BetViewController& bets, PlayerViewController& players, CommunityCardController& board,
                   SoundPlayer& soundPlayer);

private:
    Task ReadyForAwards() override { return _board->OnDarkenComplete(); }
    void HandleWin(const Shared::PlayerWinPotPacket& win);
    void HandleSplit(const Shared::SplitPotToPlayerPacket& split);
    Routine PlayWin(Shared::PlayerWinPotPacket win, Handle<PlayerView> winner);
    Routine PlaySplit(Shared::SplitPotToPlayerPacket split);
    void BrightenHighlightCards(PlayerView& player, const Shared::FiveCards& ids);

    PlayerViewController* _players = nullptr;
    CommunityCardController* _board = nullptr;
    SoundPlayer* _soundPlayer = nullptr;
};

} // namespace Nimbra::Poker::Client
