/*
 * Keeps what the family's card tables share: guests and seats, the loop of rounds, the timer, and
 * the moving of money between seats. OnJoin starts Run, which waits for two ready seats, hands
 * over to the game's PlayRound, and then has EndRound reset the seats for the next one. Messages
 * go from OnMessage to OnSeatedMessage, and what neither knows goes to the game's OnGameMessage.
 * Whatever is sent to a guest without a connection is kept in _missed until OnRejoin delivers it.
 */
#include "standin/tablecontroller/FamilyTable.h"

namespace Nimbra::StandIn {
namespace {

namespace Packets = CommonSequencedPacket;

/// Long enough for a newcomer to learn the own name, without which the client finds no seat.
constexpr Seconds BetweenRounds = 3s;
/// The client's offer closes after five seconds.
constexpr Seconds DealerOfferTime = 5.5s;
constexpr int RoundsPerDealerOffer = 3;
constexpr std::array Remarks{"Good game!", "Nice hand", "Good luck, all", "One more round"};

} // namespace

FamilyTable::FamilyTable(const TableSetup& setup, const TableController::FamilyOpCodes& opCodes,
                         TableController::RoomRules rules)
    : Table(setup), Seats(setup.Room.SeatCount), Op(opCodes), Rules(std::move(rules)) {
    setup.Time.OnUpdate.Subscribe(*this, &FamilyTable::SendAwayOverdue);
}

void FamilyTable::Send(Guest& guest, AnyOpCode opCode, const Payload& payload) {
    if (guest.IsConnected())
        guest.Send(opCode, payload);
    else
        _missed[&guest].emplace_back(opCode, payload);
}

void FamilyTable::Broadcast(AnyOpCode opCode, const Payload& payload) {
    for (Guest* guest : Guests())
        Send(*guest, opCode, payload);
}

void FamilyTable::SendTo(int seatNumber, AnyOpCode opCode, const Payload& payload) {
    // A seat without a guest, such as an opponent's, is skipped.
    if (Guest* guest = Seats.at(seatNumber).Occupant)
        Send(*guest, opCode, payload);
}

void FamilyTable::OnJoin(Guest& guest) {
    DescribeRoom(guest);
    for (int seatNumber = 0; seatNumber < std::ssize(Seats); ++seatNumber) {
        if (Seats[seatNumber].IsTaken())
            DescribeSeat(guest, seatNumber);
    }
    DescribeRound(guest);
    // Queued before Reseat, so that a newcomer who brought a buy-in can be considered at once.
    if (guest.BuyIn)
        _newcomers.push_back(&guest);
    Reseat();
    // Run never finishes by itself, so a second start would have two loops playing rounds on the
    // same seats.
    if (!_rounds.IsRunning())
        _rounds = Run();
}

void FamilyTable::DescribeRoom(Guest& guest) {
    Send(guest, Op.ROOM_DETAILS, Packets::RoomDetailPacket{ConnectionIdOf(guest), _isBetting, _isOnGame});
}

void FamilyTable::OnRejoin(Guest& guest) {
    // The exchange empties the queue first, so nothing is delivered twice, and the messages keep
    // the order in which they were sent.
    for (const auto& [opCode, payload] : std::exchange(_missed[&guest], {}))
        guest.Send(opCode, payload);
}

void FamilyTable::OnLeave(Guest& guest) {
    if (const auto seatNumber = SeatOf(guest))
        Vacate(*seatNumber);
    std::erase(_newcomers, &guest);
    _dealerQueue.erase(&guest);
    // These containers hold pointers to guests, so a leaving guest must be taken out of each. This
    // one comes last, to drop anything the steps above may have queued.
    _missed.erase(&guest);
}

void FamilyTable::OnMessage(Guest& guest, const IncommingMessage& message) {
    const AnyOpCode opCode = message.OpCode;
    // The codes differ from game to game and are known only at run time, so they are compared in
    // turn and not in a switch. Requests up to the quick seat need no seat; the rest are ignored
    // from a guest without one.
    if (opCode == Op.CHECK_MONEY)
        Send(guest, Op.RETURN_MONEY, guest.Wallet);
    else if (opCode == Op.CHECK_USERNAME)
        Send(guest, Op.RETURN_USERNAME, guest.Player.Name);
    else if (opCode == Op.SEND_SEAT_POSITION)
        HandleSeatRequest(guest, message.Read<Packets::SeatDetailPacket>());
    else if (opCode == Op.REQUEST_QUICK_SEAT)
        HandleQuickSeat(guest, message.Read<ClientViewerRequestQuickSeatPacket>());
    else if (const auto seatNumber = SeatOf(guest))
        OnSeatedMessage(*seatNumber, message);
}

void FamilyTable::OnSeatedMessage(int seatNumber, const IncommingMessage& message) {
    const AnyOpCode opCode = message.OpCode;
    const Seat& seat = Seats[seatNumber];
    if (opCode == Op.SEND_CHAT) {
        const QString text = message.Read<Packets::DoubleStringPacket>().value2;
        // The name comes from the seat and not from the message, so a client cannot speak under
        // another name.
        Broadcast(Op.BOARDCAST_CHAT, Packets::DoubleStringPacket{seat.Name, text});
    } else if (opCode == Op.SEND_EMOJI) {
        Broadcast(Op.BOARDCAST_EMOJI, EmojiFrom(seat, message.AsInt()));
    } else if (opCode == Op.REQUEST_BUY_IN) {
        HandleBuyIn(seatNumber, message.Read<Packets::BuyInPacket>().buyInAmount);
    } else if (opCode == Op.REQUEST_CONTINUE_PLAY) {
        Release(seatNumber);
    } else if (opCode == Op.REQUEST_AS_DEALER) {
        TakeDealerSeat(seatNumber);
    } else {
        OnGameMessage(seatNumber, message);
    }
}

Payload FamilyTable::EmojiFrom(const Seat& seat, std::int32_t emojiNumber) const {
    return Packets::Int32StringPacket{emojiNumber, seat.Name};
}

std::optional<Decimal> FamilyTable::ChipsOf(const Guest& guest) {
    const std::optional<int> seatNumber = SeatOf(guest);
    // No value means no seat, which is not the same as a seat with no chips.
    return seatNumber ? std::optional(Seats[*seatNumber].Money) : std::nullopt;
}

std::optional<AnyOpCode> FamilyTable::ChangeChipsOf(const Guest& guest, const Decimal& change) {
    const std::optional<int> seatNumber = SeatOf(guest);
    if (!seatNumber)
        return std::nullopt;
    Seats[*seatNumber].Money += change;
    Broadcast(Op.ASSIGN_SEAT_MONEY, Packets::IntDecimalPacket{*seatNumber, Seats[*seatNumber].Money});
    return Op.ASSIGN_SEAT_MONEY;
}

Routine FamilyTable::Run() {
    co_await Wait(BetweenRounds);
    for (int round = 0;; ++round) {
        co_await WaitUntil([this] { return std::ranges::count_if(Seats, &Seat::IsReady) >= 2; });
        co_await PlayRound();
        EndRound();
        CountRound();
        // Offers follow rounds 0, 3, 6 and so on. OfferDealerSeat is not called after the others,
        // and if it makes no offer the shorter pause applies.
        const bool hasOffered = round % RoundsPerDealerOffer == 0 && OfferDealerSeat();
        co_await Wait(hasOffered ? DealerOfferTime : BetweenRounds);
    }
}

void FamilyTable::EndRound() {
    _isOnGame = false;
    Broadcast(Op.START_NEW_GAME);
    for (int seatNumber = 0; seatNumber < std::ssize(Seats); ++seatNumber) {
        Seat& seat = Seats[seatNumber];
        seat.Bet = 0;
        seat.IsPlaying = false;
        // Cleared for every seat, so idling counts for one round only.
        const bool hasIdled = std::exchange(seat.HasIdled, false);
        // Being short comes before having idled: an opponent is replaced, and a player is offered
        // a buy-back and not the question whether to continue.
        const bool isShort = seat.Money < Rules.MinimumSitInMoney(seatNumber);
        if (seat.IsOpponent() && isShort)
            SeatOpponent(seatNumber);
        else if (seat.Occupant && seat.IsReady() && (isShort || hasIdled))
            Reserve(seatNumber, isShort ? Op.SHOW_BUY_BACK : Op.SHOW_CONTINUE_PLAY);
    }
    for (const auto& [guest, ticket] : std::exchange(_dealerQueue, {}))
        Send(*guest, Op.ASSIGN_QUICK_SEAT, ticket);
    // Seats must be reset and reserved before newcomers are placed.
    Reseat();
    Remark();
}

/// Now and then an opponent says something, or sends one of the first emoji.
void FamilyTable::Remark() {
    // An empty seat or a player's may be drawn, and then nothing is said. With two opponents in
    // four seats, that is about every other round.
    const Seat& seat = Seats[RandomInt(0, static_cast<int>(Seats.size()) - 1)];
    const int choice = RandomInt(0, static_cast<int>(Remarks.size()) - 1);
    if (!seat.IsOpponent())
        return;
    if (Chance(0.5))
        Broadcast(Op.BOARDCAST_CHAT_ROBOTAI, Packets::DoubleStringPacket{seat.Name, Remarks.at(choice)});
    else
        Broadcast(Op.BOARDCAST_EMOJI, EmojiFrom(seat, choice));
}

void FamilyTable::SetBetting(bool isOpen) {
    _isBetting = isOpen;
    // Cleared on opening and not on closing, since the bets are still needed when the round is
    // settled.
    if (isOpen)
        _sideBets.clear();
    Broadcast(Op.PRE_START_GAME, BytePacket{isOpen});
}

std::vector<int> FamilyTable::DealIn() {
    _isOnGame = true;
    std::vector<int> playing;
    for (int seatNumber = 0; seatNumber < std::ssize(Seats); ++seatNumber) {
        // Readiness is fixed at this moment, so a seat that becomes ready later sits the round
        // out. The seats are returned in ascending order.
        Seats[seatNumber].IsPlaying = Seats[seatNumber].IsReady();
        if (Seats[seatNumber].IsPlaying)
            playing.push_back(seatNumber);
    }
    return playing;
}

Routine FamilyTable::RunTimer(int seconds, std::function<bool()> isOver) {
    // The condition is tested once a second, before each tick, so the timer may end up to a second
    // after it is met. Without a condition it runs in full. The count is sent as one byte, so
    // seconds must not exceed 255.
    for (int left = seconds; left > 0 && !(isOver && isOver()); --left) {
        Broadcast(Op.TIMER, BytePacket{static_cast<std::uint8_t>(left)});
        co_await Wait(1s);
    }
    Broadcast(Op.TIMER, BytePacket{0});
}

Decimal FamilyTable::Pay(int from, int to, const Decimal& amount) {
    // A seat never pays more than it has: with 300 left, a debt of 500 moves 300. Callers must
    // reckon with the returned sum and announce the new money themselves.
    const Decimal paid = std::min(amount, Seats.at(from).Money);
    Seats.at(from).Money -= paid;
    Seats.at(to).Money += paid;
    return paid;
}

bool FamilyTable::AcceptSideBet(int seatNumber, const Packets::SideBetPacket& challenge,
                                std::optional<AnyOpCode> assignOp) {
    const int opponent = challenge.seatNumber2;
    // The range check must precede any use of the opponent as an index. The name must match in
    // case the seat has changed hands since the challenge. Inserting comes last because it records
    // the bet; the pair is sorted, so 3 against 1 is refused once 1 against 3 stands.
    if (!_isBetting || opponent < 0 || opponent >= std::ssize(Seats) || opponent == seatNumber ||
        !Seats[seatNumber].IsReady() || !Seats[opponent].IsReady() || Seats[opponent].Name != challenge.username2 ||
        !_sideBets.insert(std::minmax(seatNumber, opponent)).second)
        return false;
    // Each seat is to show its opponent, so the names go crosswise.
    if (assignOp)
        Broadcast(*assignOp,
                  Packets::SideBetPacket{seatNumber, Seats[opponent].Name, opponent, Seats[seatNumber].Name});
    return true;
}

bool FamilyTable::SettleSideBets(const Decimal& amount, const SideBetMargin& margin,
                                 std::optional<AnyOpCode> resultOp) {
    std::map<int, Decimal> gains;
    // Emptying the set first means no bet is settled twice. The pair is copied, so winner and
    // loser can be swapped below.
    for (auto [winner, loser] : std::exchange(_sideBets, {})) {
        const std::optional<int> ahead = margin({winner, loser});
        if (!ahead)
            continue;
        if (*ahead < 0)
            std::swap(winner, loser);
        const Decimal paid = Pay(loser, winner, amount);
        gains[winner] += paid;
        gains[loser] -= paid;
    }
    if (resultOp) {
        // Each seat gets one net result: 500 won and 500 lost on two bets is sent as 0.
        for (const auto& [seatNumber, gain] : gains)
            Broadcast(*resultOp, Packets::IntDecimalPacket{seatNumber, gain});
    }
    return !gains.empty();
}

void FamilyTable::AnnounceMoney() {
    for (int seatNumber = 0; seatNumber < std::ssize(Seats); ++seatNumber) {
        // EndRound clears IsPlaying, so this must be called before the round ends.
        if (Seats[seatNumber].IsPlaying)
            Broadcast(Op.ASSIGN_SEAT_MONEY, Packets::IntDecimalPacket{seatNumber, Seats[seatNumber].Money});
    }
}

TableController::Cards FamilyTable::NewDeck(int lowest) {
    TableController::Cards deck;
    // Cards are numbered upwards from lowest without gaps, so a game whose numbering starts at 1
    // passes 1.
    for (int index = 0; index < TableController::Card::DeckSize; ++index)
        deck.push_back({lowest + index});
    Shuffle(deck);
    return deck;
}

std::int32_t FamilyTable::Property(const char* key) const {
    return RoomProperty(Info().Properties, key);
}

} // namespace Nimbra::StandIn
