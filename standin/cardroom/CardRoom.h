#pragma once

#include "room/client/RoomRequests.h"
#include "standin/core/Table.h"

namespace Nimbra::StandIn {

/// What the Poker, Bandar Sakong and SuperTen tables do between and around their rounds: seating, buy-back, top-up,
/// the question to an idle player, chat and quick seats. A game adds the round itself.
class CardRoom : public Table {
public:
    /// Why a seat is being kept for a player who sits the rounds out.
    enum class Hold { None, BuyBack, Stay };

    struct Seat {
        QString Name;            ///< Empty while the seat is free.
        Guest* Player = nullptr; ///< Null for an opponent.
        Decimal Chips;
        /// In a row. The game counts them, and the room asks after the round.
        int MissedTurns = 0;
        Hold Held = Hold::None;
        Seconds HeldUntil{};

        [[nodiscard]] bool IsTaken() const { return !Name.isEmpty(); }
    };

    /// Throws for a seat that the table does not have.
    Seat& SeatAt(int seat) { return _seats[RequireIndex(seat, _seats.size(), "seat")]; }
    [[nodiscard]] const Seat& SeatAt(int seat) const { return _seats[RequireIndex(seat, _seats.size(), "seat")]; }
    [[nodiscard]] int SeatCount() const { return static_cast<int>(_seats.size()); }
    [[nodiscard]] std::optional<int> SeatOf(const Guest& guest) const;
    /// Sets a seat's chips and tells everyone.
    void SetChips(int seat, const Decimal& chips);

protected:
    CardRoom(const TableSetup& setup, const Room::RoomRequests& requests);

    /// One whole round, from its countdown to its clean-up. It is called when two seats or more are `IsReady`.
    virtual Routine PlayRound() = 0;
    /// Tells a guest who joins or rejoins what there is to know beyond the seats.
    virtual void DescribeRound(Guest& guest) = 0;
    /// A message that is not one of the room's own, from a seated guest.
    virtual void OnGameMessage(int seat, const IncommingMessage& message) = 0;
    /// Whether the seat has a stake in the running round, and so can neither be left nor topped up.
    [[nodiscard]] virtual bool IsInRound(int seat) const = 0;
    /// The seat is about to become free, possibly in mid-round.
    virtual void OnVacate(int) {}

    /// With less than this, a seat must buy back in.
    [[nodiscard]] virtual Decimal LeastToPlay(int seat) const = 0;
    [[nodiscard]] virtual Decimal MinimumBuyIn(int) const { return Info().MinimumBuyIn; }
    /// Where a guest who comes with a buy-in sits: as a rule a free seat at the front of the table. An opponent at
    /// the seat chosen gives it up, once it has no stake in the running round.
    [[nodiscard]] virtual std::optional<int> ChooseSeat(const Guest& guest) const;
    /// Before each round: brings the opponents up to the room's number, leaving the front seat free.
    virtual void SeatOpponents();
    /// A viewer's quick-seat request: as a rule, a ticket to a room of the level, or the reason it was refused.
    virtual void AnswerQuickSeat(Guest& guest, const ClientViewerRequestQuickSeatPacket& request);

    [[nodiscard]] bool IsReady(int seat) const;
    void SeatOpponent(int seat);
    void Vacate(int seat);
    /// Announces the start, and waits for it.
    Routine CountDownToStart(int seconds);
    /// To the guest at a seat, if it has one.
    void Tell(int seat, AnyOpCode opCode, Payload payload = {}) const;

private:
    void OnWelcome(Guest& guest, JoinedGameServerPacket& welcome) override;
    void OnJoin(Guest& guest) override;
    void OnRejoin(Guest& guest) override;
    void OnMessage(Guest& guest, const IncommingMessage& message) override;
    void OnLeave(Guest& guest) override;

    Routine Run();
    void HandleSeatedMessage(int seat, const IncommingMessage& message);
    void SitDown(Guest& guest, int seat, const Decimal& amount);
    void Occupy(int seat, Seat occupant);
    /// Moves money from the wallet to the seat, if the room's limits and the wallet allow.
    std::optional<Decimal> ChipsOf(const Guest& guest) final;
    std::optional<AnyOpCode> ChangeChipsOf(const Guest& guest, const Decimal& change) final;
    bool AddChips(int seat, const Decimal& amount);
    /// Sits down each guest who came with a buy-in at the seat chosen on arrival, once that seat is out of the round.
    void SeatArrivals();
    void ReviewSeat(int seat);
    Routine HoldSeat(int seat, Hold reason);
    void ReleaseSeat(int seat);
    void MakeSmallTalk();
    [[nodiscard]] int FrontSeat() const { return SeatCount() / 2; }
    [[nodiscard]] int SecondsUntil(Seconds moment) const;

    Room::RoomRequests _requests;
    std::vector<Seat> _seats;
    std::vector<TaskSlot> _holds;
    struct Arrival {
        Guest* Visitor;
        int Place;
    };
    std::vector<Arrival> _arrivals;
    TaskSlot _rounds;
    Seconds _startsAt{};
};

} // namespace Nimbra::StandIn
