#pragma once

#include "games/superten/table/Seats.h"
#include "room/controls/Sounds.h"
#include "room/table/PotController.h"
#include "room/table/RoundWidgets.h"

namespace Nimbra::SuperTen::Client {

/// Plays the end of a round: once the bets are in, each pot in turn lights its winner's cards, if the server shows
/// them, names the winning rank, and flies to the winner.
class PotViewController : public PotController {
public:
    using PotController::PotController;

    void Construct(const SuperTenClient& client, const AnchorTable& pots, const AnchorTable& seats,
                   const BetViewController& bets, PlayerViewController& players, SoundPlayer& soundPlayer);

private:
    Task ReadyForAwards() override { return _bets->AddBetToPot().Passed(); }
    void HandlePlayerWinPot(const Shared::PlayerWinPotPacket& win);
    Routine PlayWin(Shared::PlayerWinPotPacket win, Handle<PlayerView> winner);

    const BetViewController* _bets = nullptr;
    PlayerViewController* _players = nullptr;
    SoundPlayer* _soundPlayer = nullptr;
};

/// The player's own three cards, face up, at the player's seat.
class YourHoldingCardController : public Component {
public:
    using Component::Component;

    void Construct(const SuperTenClient& client, const YourHoldingCardPositionInitializer& positions,
                   const BetViewController& bets);

private:
    void HandleGameStartParticipant(const Shared::ParticipantGameStartPacket& packet, bool isResumed);
    void HandleDealThirdCardParticipant(int cardId, bool isResumed);
    void HandleGameEndedBeforeContest(const BetViewController& bets);
    /// Places the panel at the player's seat; false for a viewer.
    bool TakePlace(const SuperTenClient& client, const YourHoldingCardPositionInitializer& positions);
    void ResetCards();

    Routine ShowThirdCardLater(const BetViewController& bets, int cardId);

    CardView _cardView1{*this, "ownCard1"};
    CardView _cardView2{*this, "ownCard2"};
    CardView _cardView3{*this, "ownCard3"};
    std::array<CardView*, 3> _cardViews{&_cardView1, &_cardView2, &_cardView3};
    bool _isYouParticipant = false;
    bool _gameEnded = false;
    TaskSlot _pending;
    TaskSlot _pendingThird;
};

} // namespace Nimbra::SuperTen::Client
