#pragma once

#include "games/poker/table/HoleCardsView.h"
#include "room/controls/Sounds.h"
#include "room/table/BetViewController.h"

namespace Nimbra::Poker::Client {

/// The five cards of the board.
class CommunityCardController : public Component {
public:
    using Component::Component;

    void Construct(const PokerClient& client, SoundPlayer& soundPlayer, const BetViewController& bets);

    /// Completes when the board has darkened for the showdown, and stays so until the round is cleared away.
    [[nodiscard]] Task OnDarkenComplete() const { return _darkened; }
    Task DarkenCards();
    void ResetCards();

    Numbered<CardView> CardViews{*this, "card"};

private:
    void HandleDealCommunityCard(int cardId);
    void HandleSyncGameSession(const Shared::SyncGameSessionPacket& session);
    Routine Deal();
    Routine HandleGameEndBeforeContest();

    SoundPlayer* _soundPlayer = nullptr;
    const BetViewController* _bets = nullptr;
    int _revealCardCount = 0;
    std::deque<CardView*> _movingCardViews;
    TaskSlot _dealing;
    Completion _darkened;
};

/// The player's own cards, shown large beside their seat.
class YourHoldingCardController : public Component {
public:
    using Component::Component;

    void Construct(const PokerClient& client, const AnchorTable& positions, const BetViewController& bets);

private:
    /// Brings the cards to the player's seat; false if there is none.
    bool TakePart();
    Routine Deal(Shared::ParticipantGameStartPacket start);
    void Reveal(const Shared::HoleCards& ids);
    void FadeAway();
    void Reset();

    HoleCardsView _cards{*this, "."};
    const PokerClient* _client = nullptr;
    const AnchorTable* _positions = nullptr;
    bool _isYouParticipant = false;
};

} // namespace Nimbra::Poker::Client
