#pragma once

#include "games/baccarat/ShoeTable.h"
#include "games/baccarat/pokerdealer/BonusBar.h"
#include "games/baccarat/pokerdealer/PokerDealerSequencedPacket.h"
#include "games/baccarat/pokerdealer/Seat.h"
#include "games/baccarat/views/PeekRow.h"
#include "games/tablecontroller/views/SingleBetPanel.h"

namespace Nimbra::PokerDealer {

class PokerDealerClientImplementation;

/// The bet of one seat against the dealer. A chip never takes it past the seat's chips; the repeat button sends the
/// last bet again.
class BettingPanel final : public TableController::SingleBetPanel {
public:
    BettingPanel(TableController::TableManager& table);

private:
    std::int32_t Ceiling() const override;

    Button _lastBetButton{*this, "lastBetButton"};
};

/// The room's limits.
struct RoomLimits {
    std::int32_t minBet = 1000;
    std::int32_t maxBet = 5000;
    std::int32_t minBonus = 1000;
    std::int32_t maxBonus = 10'000;
};

/// The Poker Dealer table: the dealer at seat 0 against six seats, each with two cards and five on the table. The
/// server deals, ranks the hands and pays; the client shows.
class ClientManager final : public Baccarat::ShoeTable {
public:
    ClientManager(Component& scene, Platform& platform);

    Numbered<Seat> seat{*this, "seat", *this};
    BettingPanel Betting{*this};
    BonusBar Bonus{*this};

    PokerDealerClientImplementation& Server() const;

    void SetUpRoom(const RoomLimits& limits, const std::vector<int>& coins);
    void RoomDetails(const PokerDealerSequencedPacket::RoomDetailPacket& room);
    void PlayerDetails(const PokerDealerSequencedPacket::PlayerDetails& details);
    void TableDetails(const PokerDealerSequencedPacket::TableDetailPacket& table);
    void AssignGameId(std::int32_t gameId);
    /// A seat that is emptied is cleared of its cards and chips.
    void AssignSeatPosition(int seatNumber, const Decimal& sitInMoney, std::int32_t betAmount, std::int32_t id,
                            const QString& name) override;

    void PreStartGame(std::uint8_t preStartPacket) override;
    void AssignBetAmount(int seatNumber, std::int32_t betAmount);
    void DistributeCards(const QString& cardDetails);
    void StartGame() override;
    void DistributeCommunityCards(const QString& cardDetails);
    void DistributeCardsAnimation(const Decimal& delay);
    void ShowCommunityCards(const QString& cardDetails);
    void WinBonus(std::int32_t bonus) { _winBonus.push_back(bonus); }
    void ShowCards(const PokerDealerSequencedPacket::ShowCardsPacket& shown);
    void ScoringResult(int seatNumber, const Decimal& amount);
    /// A seat's hand is kept, and the table is cleared of its cards.
    void AssignCardDetails(int seatNumber, const QString& cardInString);
    void OpenCard();
    /// Every card on the table goes: the seats', the community's, the hands' and those in flight or waiting.
    void ClearCards() override;
    void StartNewGame() override;

    /// The peek's controls.
    void RequestShowCards();
    void FlipCard();

private:
    void OnStoodUp() override;
    void UpdateButtons() override;
    void Redraw() override;
    bool IsDealer() const { return connectionId == seat[0].connectionId; }

    void InstantiatePeekingCards();
    Routine ShowPeekingCard();
    Routine DistributeClosedCards(Seconds delay);
    Routine InstantiateCommunityCardsDelay();
    void AddCommunityCard(int code, bool turnsUp);
    Routine DelayAnimateCoins(int seatNumber, Decimal amount);

    Node _bettingPanel{*this, "bettingPanel"};
    Node _communityCardParent{*this, "communityCardParent"};
    Label _gameIdText{*this, "gameIdText"};

    std::int32_t _gameId = 0;
    /// Empty until this round's cards have come.
    TableController::Cards _rankInNumberCards;
    TableController::Cards _rankInNumberCommunityCards;
    std::vector<Handle<Baccarat::TableCard>> _communityCards;
    std::vector<std::int32_t> _winBonus;
    /// The tap on the back card is told once per peek.
    bool _hasTapped = false;
};

} // namespace Nimbra::PokerDealer
