#pragma once

#include "games/domino/protocol/OpCodes.h"
#include "standin/core/Table.h"

namespace Nimbra::StandIn {

/// Domino QiuQiu, on every currency server.
void AddDominoGames(GameRegistry& games);

/// Domino QiuQiu by the plainest rules: everyone in the round posts the blind, three tiles and a betting round, a
/// fourth tile and a second betting round, then the best split of the four tiles into two pairs wins the whole pot.
/// A pair counts its pips modulo ten; the higher pair decides, then the lower, and a tie shares the pot. There are no
/// side pots: a player short of a call goes all in for what is left.
class QiuQiuTable final : public Table {
public:
    explicit QiuQiuTable(const TableSetup& setup);

    struct Seat {
        QString Name;
        /// Null for an opponent.
        Guest* Occupant = nullptr;
        Decimal Money;
        Decimal Bet;
        std::vector<int> Tiles;
        bool IsPlaying = false;
        bool HasFolded = false;
        /// The player let a turn run out, and is asked after the round whether still there.
        bool HasIdled = false;
        bool IsTaken() const { return !Name.isEmpty(); }
        bool IsIn() const { return IsPlaying && !HasFolded; }
    };

    /// A test may read them.
    std::vector<Seat> Seats;
    /// For a test: the first tiles of the next deal, dealt in order.
    std::vector<int> NextTiles;

    std::optional<Decimal> ChipsOf(const Guest& guest) override;

private:
    using ToClient = DominoPlayer::ServerToClientOpCode;
    using FromClient = DominoPlayer::ClientToServerOpCode;

    void OnJoin(Guest& guest) override;
    void OnMessage(Guest& guest, const IncommingMessage& message) override;
    void OnRejoin(Guest& guest) override;
    void OnLeave(Guest& guest) override;

    Routine Run();
    Routine PlayRound();
    Routine BettingRound();
    Routine Turn(int seat);
    void Deal(int tilesEach);
    void Showdown();
    void Act(int seat, FromClient action, const Decimal& raise);
    void Put(int seat, const Decimal& amount);

    void DescribeSeat(Guest& guest, int seat);
    void SeatGuest(Guest& guest, int seat, const Decimal& amount);
    void Vacate(int seat);
    void FillWithOpponents();
    [[nodiscard]] std::optional<int> SeatOf(const Guest& guest) const;
    [[nodiscard]] int InRound() const;
    [[nodiscard]] Decimal HighestBet() const;
    [[nodiscard]] int Property(const QString& key) const;
    void SendTo(int seat, AnyOpCode opCode, const Payload& payload = {}) const;

    std::vector<int> _deck;
    Decimal _pot;
    std::int32_t _gameId = 7'100'000;
    int _blind;
    /// The seat whose turn it is, and what it answered.
    std::optional<int> _turnSeat;
    std::optional<std::pair<FromClient, Decimal>> _answer;
    bool _isRunning = false;
    TaskSlot _rounds;
};

} // namespace Nimbra::StandIn
