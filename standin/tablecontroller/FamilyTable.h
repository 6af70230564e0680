#pragma once

#include "framework/packets/CommonSequencedPacket.h"
#include "games/tablecontroller/protocol/FamilyOpCodes.h"
#include "games/tablecontroller/rules/Card.h"
#include "games/tablecontroller/rules/RoomRules.h"
#include "standin/core/Table.h"

#include <set>

namespace Nimbra::StandIn {

/// What Capsa, Big Two, Baccarat and Poker Dealer have in common: polls, chat, seats and their money, the dealer's
/// seat, buy-backs and absences, and one round after another. A game describes its seats and plays a round.
///
/// The seats that are in a round stay taken to its end: an opponent takes over the hand of a player who leaves.
/// What a player misses while the connection is lost is sent after the reconnection, so no game describes itself twice.
class FamilyTable : public Table {
public:
    struct Seat {
        /// Empty for a free seat.
        QString Name;
        /// Null for an opponent.
        Guest* Occupant = nullptr;
        std::int32_t ConnectionId = 0;
        Decimal Money;
        std::int32_t Bet = 0;
        /// Dealt into the running round.
        bool IsPlaying = false;
        /// Set by the game when the player lets the time run out; the player is then asked whether to continue.
        bool HasIdled = false;
        /// While it is set, the seat sits out; then its player is sent away.
        std::optional<Seconds> ReservedUntil;

        bool IsTaken() const { return !Name.isEmpty(); }
        bool IsOpponent() const { return IsTaken() && !Occupant; }
        bool IsReady() const { return IsTaken() && !ReservedUntil; }
    };

    /// A test may read them, or change a seat's money.
    std::vector<Seat> Seats;

    using SeatPair = std::pair<int, int>;
    /// Who wins a side bet: at 0 or above the first seat, below 0 the second; nothing when neither does.
    using SideBetMargin = std::function<std::optional<int>(SeatPair)>;

protected:
    /// Of the rules it needs the two minimums and `IsDealerRoom`.
    FamilyTable(const TableSetup& setup, const TableController::FamilyOpCodes& opCodes,
                TableController::RoomRules rules);

    /// From the betting time to the last result. START_NEW_GAME follows.
    virtual Routine PlayRound() = 0;
    /// ROOM_DETAILS, and whatever else a newcomer must know before the seats.
    virtual void DescribeRoom(Guest& guest);
    /// PLAYER_DETAILS of a taken seat.
    virtual void DescribeSeat(Guest& guest, int seatNumber) = 0;
    /// What a newcomer must know after the seats.
    virtual void DescribeRound(Guest&) {}
    /// A message of the game's own, from a seated player.
    virtual void OnGameMessage(int seatNumber, const IncommingMessage& message) = 0;
    /// Somebody took the seat, or left it.
    virtual void OnOccupantChanged(int /*seatNumber*/) {}
    /// The payload of BOARDCAST_EMOJI; by default the number and the name.
    virtual Payload EmojiFrom(const Seat& seat, std::int32_t emojiNumber) const;

    /// Use these rather than `Guest::Send` and `Table::Broadcast`, which drop what a lost player would miss.
    void Send(Guest& guest, AnyOpCode opCode, const Payload& payload = {});
    void Broadcast(AnyOpCode opCode, const Payload& payload = {});
    /// To the seat's player, if it is no opponent.
    void SendTo(int seatNumber, AnyOpCode opCode, const Payload& payload = {});

    /// Sends PRE_START_GAME.
    void SetBetting(bool isOpen);
    /// Marks every ready seat as playing and gives their numbers. START_GAME is the game's to send.
    std::vector<int> DealIn();
    /// Sends TIMER each second from `seconds` down to 0, or until `isOver`.
    Routine RunTimer(int seconds, std::function<bool()> isOver = {});
    /// Moves the amount, or as much as the payer has, and returns what was moved.
    Decimal Pay(int from, int to, const Decimal& amount);
    /// A challenge of one seat by another, which must name the other's player: accepted once a round, while the
    /// betting lasts, between two ready seats. Where the game has ASSIGN_SIDE_BET, each seat is given the other's name.
    bool AcceptSideBet(int seatNumber, const CommonSequencedPacket::SideBetPacket& challenge,
                       std::optional<AnyOpCode> assignOp);
    /// Pays `amount` on each side bet as `margin` decides, and forgets them. Where the game has SIDE_BET_RESULT, each
    /// seat is sent its sum. Returns whether anything was settled.
    bool SettleSideBets(const Decimal& amount, const SideBetMargin& margin, std::optional<AnyOpCode> resultOp);
    /// ASSIGN_SEAT_MONEY for every playing seat.
    void AnnounceMoney();
    /// A shuffled deck whose numbers start at `lowest`.
    TableController::Cards NewDeck(int lowest = 0);
    /// The value of one of the room's one-letter keys.
    std::int32_t Property(const char* key) const;
    int ReservedSecondsLeft(const Seat& seat) const;
    static std::int32_t ConnectionIdOf(const Guest& guest) { return guest.Player.Id; }

    const TableController::FamilyOpCodes Op;
    const TableController::RoomRules Rules;
    bool _isBetting = false;
    bool _isOnGame = false;
    /// The lower seat first.
    std::set<SeatPair> _sideBets;

private:
    std::optional<Decimal> ChipsOf(const Guest& guest) final;
    std::optional<AnyOpCode> ChangeChipsOf(const Guest& guest, const Decimal& change) final;
    void OnJoin(Guest& guest) final;
    void OnMessage(Guest& guest, const IncommingMessage& message) final;
    void OnRejoin(Guest& guest) final;
    void OnLeave(Guest& guest) final;
    void OnSeatedMessage(int seatNumber, const IncommingMessage& message);

    Routine Run();
    void EndRound();
    void Remark();

    std::optional<int> SeatOf(const Guest& guest) const;
    void Announce(int seatNumber);
    void SeatOpponent(int seatNumber);
    void SeatGuest(int seatNumber, Guest& guest, const Decimal& amount);
    void Vacate(int seatNumber);
    bool SeatNewcomer(Guest& guest);
    void Reseat();

    void HandleSeatRequest(Guest& guest, const CommonSequencedPacket::SeatDetailPacket& request);
    void HandleQuickSeat(Guest& guest, const ClientViewerRequestQuickSeatPacket& request);
    void HandleBuyIn(int seatNumber, const Decimal& amount);
    bool CanDeal(int seatNumber) const;
    bool OfferDealerSeat();
    void TakeDealerSeat(int seatNumber);
    void Reserve(int seatNumber, AnyOpCode prompt);
    void Release(int seatNumber);
    void SendAwayOverdue();

    /// They came with a buy-in, and wait for the round to end.
    std::vector<Guest*> _newcomers;
    /// Viewers who wait for the dealer's seat, with their tickets.
    std::map<Guest*, QString> _dealerQueue;
    std::map<Guest*, std::vector<std::pair<AnyOpCode, Payload>>> _missed;
    std::int32_t _nextOpponentId = 1;
    TaskSlot _rounds;
};

} // namespace Nimbra::StandIn
