#pragma once

#include "framework/packets/ValuePackets.h"
#include "standin/core/Table.h"

namespace Nimbra::StandIn {

/// A seat of a domino or banker table.
struct DominoSeat {
    QString Name;
    /// Null for an opponent.
    Guest* Occupant = nullptr;
    Decimal Money;
    Decimal Bet;
    /// The price of the bonus bought for this round, or 0.
    Decimal Bonus;
    std::vector<int> Tiles;
    bool IsPlaying = false;
    bool HasFolded = false;
    /// The player let a turn run out, and is asked after the round whether still there.
    bool HasIdled = false;
    /// A question after the round waits for this player's answer: whether still there, or a buy-back.
    bool IsAsked = false;
    bool IsTaken() const { return !Name.isEmpty(); }
    bool IsIn() const { return IsPlaying && !HasFolded; }
};

/// What the QiuQiu and banker tables share: the seats, the player's name and wallet, taking and leaving a seat, chat,
/// buy-back, top-up and the away answer. The two games' op tables give these messages the same names.
template <class ToClient, class FromClient>
class DominoFamilyTable : public Table {
public:
    /// A test may read them.
    std::vector<DominoSeat> Seats;
    /// For a test: the first tiles or cards of the next deal, dealt in order.
    std::vector<int> NextTiles;

    std::optional<Decimal> ChipsOf(const Guest& guest) override {
        const auto seat = SeatOf(guest);
        return seat ? std::optional(Seats[static_cast<std::size_t>(*seat)].Money) : std::nullopt;
    }

protected:
    explicit DominoFamilyTable(const TableSetup& setup) : Table(setup), Seats(setup.Room.SeatCount) {}

    /// The least that a buy-in at this seat must bring.
    virtual Decimal LeastBuyIn(int seat) const {
        (void)seat;
        return Info().MinimumBuyIn;
    }
    /// Someone sat down, or left.
    virtual void OnSeated(int) {}
    virtual void OnVacated(int) {}

    DominoSeat& At(int seat) { return Seats[static_cast<std::size_t>(seat)]; }
    const DominoSeat& At(int seat) const { return Seats[static_cast<std::size_t>(seat)]; }

    std::optional<int> SeatOf(const Guest& guest) const {
        for (int seat = 0; seat < std::ssize(Seats); ++seat) {
            if (At(seat).Occupant == &guest)
                return seat;
        }
        return std::nullopt;
    }

    void SendTo(int seat, AnyOpCode opCode, const Payload& payload = {}) const {
        if (Guest* guest = At(seat).Occupant)
            guest->Send(opCode, payload);
    }

    void DescribeSeat(Guest& guest, int seat) const {
        const DominoSeat& place = At(seat);
        guest.Send(ToClient::COMFIRM_SEAT_ALL, Domino_ToClientPacket{.value = seat,
                                                                     .tableMoney = place.Money,
                                                                     .userName = place.Name,
                                                                     .isOccupied = true,
                                                                     .roundStart = _isRunning,
                                                                     .isFold = place.HasFolded});
    }

    /// The name, the wallet and every taken seat, for a newcomer or a reconnection.
    void DescribeTable(Guest& guest) const {
        guest.Send(ToClient::PROFILE_USERNAME, guest.Player.Name);
        guest.Send(ToClient::PROFILE_USERMONEY, guest.Wallet);
        for (int seat = 0; seat < std::ssize(Seats); ++seat) {
            if (At(seat).IsTaken())
                DescribeSeat(guest, seat);
        }
        guest.Send(ToClient::JOINED_GAMEID, _gameId);
    }

    /// The hands and bets of the running round, for a newcomer or a returning player: how many tiles each seat in it
    /// holds, its bet, and the own tiles face up.
    void DescribeHands(Guest& guest, std::optional<int> own) const {
        for (int seat = 0; seat < std::ssize(Seats); ++seat) {
            const DominoSeat& place = At(seat);
            if (!place.IsIn())
                continue;
            if (seat != own && !place.Tiles.empty())
                guest.Send(ToClient::JOINED_DISTRIBUTE, DoubleInt32Packet{seat, static_cast<int>(place.Tiles.size())});
            if (place.Bet > 0)
                guest.Send(ToClient::JOINED_CHIP_PLAYER, DoubleInt32Packet{seat, place.Bet});
        }
        if (own) {
            for (const int tile : At(*own).Tiles)
                guest.Send(ToClient::DISTRIBUTE_CARD, tile);
        }
    }

    /// A guest who came with a buy-in takes the first free seat from `firstSeat` on.
    void SeatNewcomer(Guest& guest, int firstSeat) {
        if (!guest.BuyIn)
            return;
        for (int seat = firstSeat; seat < std::ssize(Seats); ++seat) {
            if (!At(seat).IsTaken()) {
                if (guest.Withdraw(*guest.BuyIn))
                    SeatGuest(guest, seat, *guest.BuyIn);
                return;
            }
        }
    }

    void SeatGuest(Guest& guest, int seat, const Decimal& amount) {
        At(seat) = DominoSeat{.Name = guest.Player.Name, .Occupant = &guest, .Money = amount};
        guest.Send(ToClient::COMFIRM_SEAT,
                   Domino_ToClientPacket{.value = seat, .tableMoney = amount, .roundStart = _isRunning});
        for (Guest* each : Guests())
            DescribeSeat(*each, seat);
        guest.Send(ToClient::PROFILE_USERMONEY, guest.Wallet);
        OnSeated(seat);
    }

    void Vacate(int seat) {
        DominoSeat& place = At(seat);
        if (Guest* guest = place.Occupant) {
            guest->Wallet += place.Money;
            guest->Send(ToClient::REMOVE_SEAT);
            guest->Send(ToClient::PROFILE_USERMONEY, guest->Wallet);
        }
        const QString name = place.Name;
        place = DominoSeat{};
        Broadcast(ToClient::REMOVE_SEAT_ALL, Domino_ToClientPacket{.value = seat, .userName = name});
        OnVacated(seat);
    }

    void OnLeave(Guest& guest) override {
        if (const auto seat = SeatOf(guest))
            Vacate(*seat);
    }

    /// Answers a viewer's quick seat with the ticket of a room, or the reason for refusing. Only QiuQiu's request
    /// awaits a reply as well.
    void AnswerQuickSeat(Guest& guest, const IncommingMessage& message) {
        const SeatOffer offer = OfferQuickSeat(guest, message.Read<ClientViewerRequestQuickSeatPacket>());
        if (message.IsExpectingResponse())
            message.Respond(offer.IsGranted ? ResponseStatus::Success : ResponseStatus::Failed);
        guest.Send(offer.IsGranted ? ToClient::RETURN_PLAYNOW : ToClient::FAILED_SEAT, offer.Text);
    }

    /// Handles the requests that every table of the family shares, and says whether it did.
    bool HandleShared(Guest& guest, const IncommingMessage& message) {
        const auto op = message.Op<FromClient>();
        if (op == FromClient::SEND_USERID)
            return true;
        if (op == FromClient::SEND_SEAT_NUMBER) {
            TakeSeat(guest, message.Read<SeatPacket>());
            return true;
        }
        const auto seat = SeatOf(guest);
        if (!seat)
            return true;
        DominoSeat& place = At(*seat);
        switch (op) {
        case FromClient::REMOVE_SEAT_NUMBER:
            // A player still in the round keeps the seat; one who has folded may leave while the round goes on.
            if (!place.IsIn())
                Vacate(*seat);
            return true;
        case FromClient::SEND_CHAT:
            Broadcast(ToClient::RETURN_CHAT, EmoticonPacket{message.Read<EmoticonPacket>().string_value, *seat});
            return true;
        case FromClient::SEND_AFKBACK:
            place.IsAsked = false;
            Broadcast(ToClient::CONFIRM_AFKBACK, *seat);
            return true;
        case FromClient::TOP_UP:
        case FromClient::SEND_BUYBACK:
            if (op == FromClient::SEND_BUYBACK)
                place.IsAsked = false;
            BringMoney(guest, *seat, op, message.Read<SeatPacket>().money_value);
            return true;
        default: return false;
        }
    }

    /// Between rounds: asks each player who let the round pass whether still there, and then offers a buy-back to
    /// each one who `IsShort`, with `sendOffer`. One question at a time, and each waits until every player asked has
    /// answered or its time is up, so that the next round never opens under a question, and a buy-back's time starts
    /// when the player can see it. A buy-back left unanswered is refused when its time is up.
    template <class IsShort, class SendOffer>
    Routine AskAfterRound(IsShort isShort, SendOffer sendOffer) {
        for (int seat = 0; seat < std::ssize(Seats); ++seat) {
            DominoSeat& place = At(seat);
            if (place.Occupant && std::exchange(place.HasIdled, false)) {
                place.IsAsked = true;
                place.Occupant->Send(ToClient::END_CHECK_AFK, QuestionSeconds);
                Broadcast(ToClient::END_CHECK_AFK_ALL, EndCheckInsufficientAFK{seat, QuestionSeconds});
            }
        }
        co_await UntilAnswered();
        for (DominoSeat& place : Seats)
            place.IsAsked = false;
        for (int seat = 0; seat < std::ssize(Seats); ++seat) {
            DominoSeat& place = At(seat);
            if (place.Occupant && isShort(place)) {
                place.IsAsked = true;
                sendOffer(*place.Occupant, QuestionSeconds);
                Broadcast(ToClient::END_CHECK_INSUFFICIENT_ALL, EndCheckInsufficientAFK{seat, QuestionSeconds});
            }
        }
        co_await UntilAnswered();
        // A hold that ran out is over: the seat is given up, and its chips go back to the wallet.
        for (int seat = 0; seat < std::ssize(Seats); ++seat) {
            if (Guest* guest = At(seat).Occupant; guest && std::exchange(At(seat).IsAsked, false)) {
                guest->Send(ToClient::FAILED_BUYBACK);
                Vacate(seat);
            }
        }
    }

    /// The deal's order, the test's tiles first: the next one is at the back.
    std::vector<int> Shuffled(int deckSize) {
        std::vector<int> rest;
        for (int tile = 0; tile < deckSize; ++tile) {
            if (std::ranges::find(NextTiles, tile) == NextTiles.end())
                rest.push_back(tile);
        }
        Shuffle(rest);
        std::vector<int> deck = std::exchange(NextTiles, {});
        deck.insert(deck.end(), rest.begin(), rest.end());
        std::ranges::reverse(deck);
        return deck;
    }

    bool _isRunning = false;
    std::int32_t _gameId = 0;

private:
    /// How long a question after the round waits for its answer.
    static constexpr int QuestionSeconds = 10;

    Routine UntilAnswered() {
        const Seconds until = GetClock().Now() + Seconds(QuestionSeconds);
        co_await WaitUntil(
            [this, until] { return std::ranges::none_of(Seats, &DominoSeat::IsAsked) || GetClock().Now() >= until; });
    }

    void TakeSeat(Guest& guest, const SeatPacket& request) {
        Require(request.seat_value >= 0 && request.seat_value < std::ssize(Seats), "No such seat");
        if (SeatOf(guest) || At(request.seat_value).IsTaken())
            guest.Send(ToClient::FAILED_TO_SIT);
        else if (request.money_value < LeastBuyIn(request.seat_value) || !guest.Withdraw(request.money_value))
            guest.Send(ToClient::FAILED_SEAT, QString("^not_enough_chips"));
        else
            SeatGuest(guest, request.seat_value, request.money_value);
    }

    void BringMoney(Guest& guest, int seat, FromClient op, const Decimal& amount) {
        DominoSeat& place = At(seat);
        if (place.IsPlaying || !guest.Withdraw(amount)) {
            guest.Send(op == FromClient::TOP_UP ? ToClient::FAILED_TOPUP : ToClient::FAILED_BUYBACK);
            return;
        }
        place.Money += amount;
        if (op == FromClient::TOP_UP) {
            guest.Send(ToClient::CONFIRM_TOPUP, place.Money);
            Broadcast(ToClient::CONFIRM_TOPUP_ALL, Domino_ToClientPacket{.value = seat, .tableMoney = place.Money});
        } else {
            guest.Send(ToClient::COMFIRM_BUYBACK, Domino_ToClientPacket{.value = seat, .tableMoney = place.Money});
            Broadcast(ToClient::COMFIRM_BUYBACK_ALL,
                      Domino_ToClientPacket{
                          .value = seat, .tableMoney = place.Money, .userName = place.Name, .isOccupied = true});
        }
        guest.Send(ToClient::PROFILE_USERMONEY, guest.Wallet);
    }
};

} // namespace Nimbra::StandIn
