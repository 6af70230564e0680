#pragma once

#include "games/superten/protocol/Packets.h"
#include "room/sakong/HandRules.h"
#include "standin/cardroom/BettingTable.h"

namespace Nimbra::StandIn {

/// SuperTen.
void AddSuperTenGame(GameRegistry& games);

/// No-limit betting in two streets: two cards and a blind, a round of bets, the third card, another round, and the
/// best Sakong hand takes each pot.
class SuperTenTable final : public BettingTable {
public:
    explicit SuperTenTable(const TableSetup& setup);

    /// For a test: the first cards of the next deal. Each seat in turn takes its two cards, then each its third.
    std::vector<int> NextCards;

private:
    using Card = Sakong::Shared::Card;

    Routine PlayRound() override;
    void DescribeRound(Guest& guest) override;
    void OfferTurn(int seat, const Room::YourActionTurnPacket& turn) override;
    void AnnounceCollection(const Room::AddBetsToPotPacket& collection) override;
    void AnnounceTurn(int seat, Seconds length) override;
    void OnVacate(int seat) override;

    void Deal();
    void DealThirdCard();
    Routine Showdown();
    [[nodiscard]] Sakong::Shared::Hand HandOf(int seat) const;
    [[nodiscard]] SuperTen::Shared::HandCardPacket HandCardOf(int seat) const;
    Card Draw();

    std::map<int, std::vector<Card>> _cards;
    std::deque<int> _deck;
    SuperTen::Shared::AllGameStartPacket _start{.gameId = 73'100'000};
    bool _thirdCardIsDealt = false;
};

} // namespace Nimbra::StandIn
