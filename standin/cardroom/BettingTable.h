#pragma once

#include "room/client/BettingPackets.h"
#include "room/client/SoundCode.h"
#include "standin/cardroom/CardRoom.h"
#include "standin/cardroom/Pots.h"

namespace Nimbra::StandIn {

/// No-limit betting, for as many streets as a game deals: turns, all-ins, returned bets and side pots.
///
///     StartHand();  PostBet(seat, blind);  co_await PlayStreet(first);  ...deal...  co_await PlayStreet(first);
///     for (const Pot& pot : Pots()) Pay(pot, winners);  EndHand();
class BettingTable : public CardRoom {
public:
    /// A game's op codes for the messages that have the same payload in both games.
    struct Ops {
        AnyOpCode OtherPlayerActionTurn, OnActionTurnFinish, PlayerFolded, PlayerAllIn, PlayerAddBet, ReturnBetToPlayer,
            PlaySound;
    };

    /// The turn that is running.
    struct Turn {
        int Seat{};
        Seconds EndsAt{};
    };

    static constexpr Seconds TurnTime = 20s;

protected:
    /// `blind` is the least bet.
    BettingTable(const TableSetup& setup, const Room::RoomRequests& requests, const Ops& ops, const Decimal& blind);

    /// The two messages that each game words in its own way.
    virtual void OfferTurn(int seat, const Room::YourActionTurnPacket& turn) = 0;
    virtual void AnnounceCollection(const Room::AddBetsToPotPacket& collection) = 0;
    /// Tells everyone, the acting player too, whose turn begins.
    virtual void AnnounceTurn(int seat, Seconds length);

    /// Deals in every seat that is ready, and moves the button.
    void StartHand();
    /// A forced bet, of all the chips if there are fewer.
    void PostBet(int seat, const Decimal& amount);
    /// One round of betting from that seat on, and the gathering of its bets.
    Routine PlayStreet(int firstSeat);
    /// Shares a pot out, without telling anyone yet.
    void Pay(const Pot& pot, const std::vector<int>& winners);
    /// Tells everyone what the seats of the hand now hold.
    void AnnounceChips();
    void EndHand();

    [[nodiscard]] const Decimal& Blind() const { return _blind; }
    [[nodiscard]] int DealerSeat() const { return _dealerSeat; }
    [[nodiscard]] bool IsHandRunning() const { return std::ranges::any_of(_stakes, &Stake::IsDealtIn); }
    [[nodiscard]] const Stake& StakeAt(int seat) const { return _stakes.at(static_cast<std::size_t>(seat)); }
    /// The seats that have cards and have not folded.
    [[nodiscard]] std::vector<int> Contenders() const;
    [[nodiscard]] int NextContender(int seat) const;
    [[nodiscard]] std::vector<Pot> Pots() const { return PotsOf(_stakes); }
    [[nodiscard]] const std::optional<Turn>& RunningTurn() const { return _turn; }
    [[nodiscard]] Room::YourActionTurnPacket TurnOf(int seat) const;

    void OnGameMessage(int seat, const IncommingMessage& message) override;
    void OnVacate(int seat) override;
    [[nodiscard]] bool IsInRound(int seat) const override { return StakeAt(seat).Contends(); }
    [[nodiscard]] Decimal LeastToPlay(int) const override { return _blind; }

private:
    Stake& EditStake(int seat) { return _stakes.at(static_cast<std::size_t>(seat)); }
    [[nodiscard]] Decimal BetToMatch() const { return std::ranges::max(_stakes, {}, &Stake::Bet).Bet; }
    [[nodiscard]] Decimal Lacking(int seat) const { return BetToMatch() - StakeAt(seat).Bet; }
    [[nodiscard]] Decimal LeastRaise(int seat) const { return Lacking(seat) + std::max(BetToMatch(), _blind); }
    [[nodiscard]] bool HasDecision(int seat) const;

    Routine PlayTurn(int seat);
    void PlayOpponent(int seat);
    /// Checks, calls or raises by adding that much, and ends the turn.
    void Stay(int seat, const Decimal& amount);
    void Fold(int seat);
    void LogAction(const QString& action, int seat, const Decimal& amount, SoundCode sound);
    Routine Collect();
    bool ReturnUnmatchedBet();

    Ops _ops;
    Decimal _blind;
    std::vector<Stake> _stakes;
    std::optional<Turn> _turn;
    int _dealerSeat = 0;
};

} // namespace Nimbra::StandIn
