#pragma once

#include "games/domino/protocol/OpCodes.h"
#include "standin/domino/FamilyTable.h"

namespace Nimbra::StandIn {

/// Domino QiuQiu, on every currency server.
void AddDominoGames(GameRegistry& games);

/// Domino QiuQiu by the plainest rules: everyone in the round posts the blind, three tiles and a betting round, a
/// fourth tile and a second betting round, then the best split of the four tiles into two pairs wins the whole pot.
/// A pair counts its pips modulo ten; the higher pair decides, then the lower, and a tie shares the pot. There are no
/// side pots: a player short of a call goes all in for what is left.
class QiuQiuTable final
    : public DominoFamilyTable<DominoPlayer::ServerToClientOpCode, DominoPlayer::ClientToServerOpCode> {
public:
    explicit QiuQiuTable(const TableSetup& setup);

    /// For a test: the tiles that the next round deals to the player's seat, in order.
    std::vector<int> NextHand;

private:
    using Seat = DominoSeat;
    using ToClient = DominoPlayer::ServerToClientOpCode;
    using FromClient = DominoPlayer::ClientToServerOpCode;

    void OnJoin(Guest& guest) override;
    void OnMessage(Guest& guest, const IncommingMessage& message) override;
    void OnRejoin(Guest& guest) override;
    std::optional<AnyOpCode> ChangeChipsOf(const Guest& guest, const Decimal& change) override;

    void DescribeRound(Guest& guest, std::optional<int> own) const;
    Routine Run();
    Routine PlayRound();
    Routine BettingRound();
    Routine Turn(int seat);
    void Deal(int tilesEach);
    void Showdown();
    void Act(int seat, FromClient action, const Decimal& raise);
    void Put(int seat, const Decimal& amount);

    void FillWithOpponents();
    [[nodiscard]] int InRound() const;
    [[nodiscard]] Decimal HighestBet() const;
    [[nodiscard]] int Property(const QString& key) const;

    std::vector<int> _deck;
    std::vector<int> _riggedHand;
    Decimal _pot;
    int _blind;
    /// The seat whose turn it is, and what it answered.
    std::optional<int> _turnSeat;
    Seconds _turnEnds{};
    std::optional<Seconds> _countdownEnds;
    std::optional<std::pair<FromClient, Decimal>> _answer;
    TaskSlot _rounds;
};

} // namespace Nimbra::StandIn
