#pragma once

#include "games/capsa/rules/HandEvaluator.h"
#include "standin/tablecontroller/FamilyTable.h"

#include <set>

namespace Nimbra::StandIn {

/// Both kinds of Capsa room. A hand won is a point, and winning all three is a shoot, which counts double.
/// In a player room everyone plays everyone for the stake a point; in a dealer room each plays the dealer for the bet.
class CapsaTable final : public FamilyTable {
public:
    explicit CapsaTable(const TableSetup& setup);

private:
    struct Hand {
        /// Arranged as an opponent would, until the player submits.
        Capsa::Cards Cards;
        bool IsSubmitted = false;
    };
    using Pair = std::pair<int, int>;

    Routine PlayRound() override;
    void DescribeSeat(Guest& guest, int seatNumber) override;
    void OnGameMessage(int seatNumber, const IncommingMessage& message) override;

    void SetBet(int seatNumber, std::int32_t amount);
    void AddSideBet(int seatNumber, const CommonSequencedPacket::SideBetPacket& challenge);
    void PlaceMissingBets(bool isOpponentsOnly);
    void Deal();
    Routine LetOpponentsThink();
    void Submit(int seatNumber, const Capsa::Cards& arrangement);
    bool HaveAllSubmitted() const;
    void ShowHands();

    /// The hands that the first seat wins against the second, less those that it loses.
    int Margin(Pair seats) const;
    std::vector<Pair> Matches() const;
    bool ShowShoots();
    void Settle();
    bool SettleSideBets();

    std::map<int, Hand> _hands;
    bool _isArranging = false;
};

/// The best five cards at the back and the best five of the rest in the middle, which is always in order.
Capsa::Cards ArrangeGreedily(Capsa::Cards cards);

void AddCapsaGames(GameRegistry& games);

} // namespace Nimbra::StandIn
