// Who sits where: taking, holding and losing a seat.

#include "games/tablecontroller/TableClient.h"
#include "games/tablecontroller/TableManager.h"

namespace Nimbra::TableController {

// The size before the push is the seat's own index, so the first seat answers as 0. Only pointers
// are kept: the seats must outlive the table's use of them and must not move.
void TableManager::AddSeat(SeatView& seat) {
    seat.OnChosen.Subscribe(*this, [this, number = static_cast<int>(_seats.size())] { SitIn.SelectedSeat(number); });
    _seats.push_back(&seat);
}

// With eight seats and a count of 5, seats 5 to 7 are hidden and dropped, and `SeatAt(5)` throws
// from then on. The `min` keeps a larger count from adding null pointers.
void TableManager::UseSeatCount(int count) {
    for (std::size_t seatNumber = 0; seatNumber < _seats.size(); ++seatNumber)
        _seats[seatNumber]->SetShown(std::cmp_less(seatNumber, count));
    _seats.resize(std::min(_seats.size(), static_cast<std::size_t>(count)));
}

SeatView& TableManager::SeatAt(int seatNumber) const {
    return *_seats[RequireIndex(seatNumber, _seats.size(), "seat")];
}

int TableManager::MySeatNumber() const {
    const auto mine = std::ranges::find_if(_seats, [this](const SeatView* seat) { return IsMe(seat->username); });
    return mine == _seats.end() ? NoSeat : static_cast<int>(mine - _seats.begin());
}

// `NoSeat` is tested first, because `SeatAt` would throw for it.
SeatView* TableManager::MySeat() const {
    const int seatNumber = MySeatNumber();
    return seatNumber == NoSeat ? nullptr : &SeatAt(seatNumber);
}

bool TableManager::IsSeatedAlready(const QString& name) const {
    return std::ranges::any_of(_seats, [&](const SeatView* seat) { return seat->IsHeldBy(name); });
}

bool TableManager::MySeatHoldsMinimum() const {
    const SeatView* seat = MySeat();
    return seat && seat->money >= MinimumSitInMoney(MySeatNumber());
}

void TableManager::SetSeatButton() {
    _quickSeatButton.SetShown(!isSitting);
    for (SeatView* seat : _seats)
        seat->SetSeatButton();
}

void TableManager::AssignSeatPosition(int seatNumber, const Decimal& sitInMoney, std::int32_t betAmount,
                                      std::int32_t id, const QString& name) {
    SeatView& seat = SeatAt(seatNumber);
    if (seatNumber == 0)
        DealerSeat.OfferDealerDialog(false);
    seat.Assign(id, name, sitInMoney, betAmount);
    if (Traits.HasAwayFlags) {
        seat.isAway = false;
        seat.SetReservedText(false);
    }
    DelayCheckIsSitting(name);
    SetSeatButton();
    // Asked after `Assign`, so this is about the new holder of the seat and not the previous one.
    if (seatNumber == MySeatNumber()) {
        isAway = false;
        ContinuePlay.Close();
    }
}

// Takes the name by value, because the caller's reference may be gone by the time the wait ends.
// Until the player's own name is known, `IsMe` cannot tell whose seat this is. The seat is checked
// again afterwards, since it may have changed hands meanwhile.
Routine TableManager::DelayCheckIsSitting(QString name) {
    co_await WaitUntil([this] { return !username.isEmpty(); });
    if (IsMe(name) && IsSeatedAlready(name)) {
        isSitting = true;
        OnSatDown();
        SatDown.Raise();
    }
    SetSeatButton();
}

void TableManager::AssignSeatMoney(int seatNumber, const Decimal& amount) {
    SeatAt(seatNumber).money = amount;
}

// `isSitting` falls at once, but the seat keeps its name until a message frees it. Until then
// `MySeatNumber` still finds it.
void TableManager::StandUp(bool toLobby) {
    server->StandUp(userId, username);
    isSitting = false;
    BuyBack.Hide();
    OnStoodUp();
    if (toLobby)
        LeaveFor(SceneNames::Lobby);
}

void TableManager::OnClientLeft(const QString& name) {
    if (IsMe(name)) {
        if (!Traits.HasAwayFlags)
            StandUp(false);
        isSitting = false;
        BuyBack.Hide();
        ContinuePlay.Close();
    }
    for (SeatView* seat : _seats) {
        if (seat->IsHeldBy(name))
            seat->Assign(0, {}, 0, 0);
    }
    SetSeatButton();
}

// `PromptsNeedSitting` makes a game ignore prompts for a seat that still bears the player's name
// after standing up.
bool TableManager::IsPromptForMe(int seatNumber) const {
    return seatNumber == MySeatNumber() && (isSitting || !Traits.PromptsNeedSitting);
}

void TableManager::Reserve(SeatView& seat) {
    seat.SetReservedText(true);
    seat.isAway = Traits.HasAwayFlags;
}

void TableManager::ShowBuyBack(int seatNumber) {
    SeatView& seat = SeatAt(seatNumber);
    const Decimal minimum = MinimumSitInMoney(seatNumber);
    // With a minimum of 100, a seat of 37 needs a wallet of at least 63. At an increment of 10 the
    // 37 counts as 30, so the dialog opens at 70. The increment is a divisor and must not be zero.
    if (IsPromptForMe(seatNumber) && seat.money < minimum && money >= minimum - seat.money) {
        // The seat's money counts in whole steps, so that the least buy-back reaches the minimum.
        BuyBack.Open(minimum - (seat.money / Room.sliderIncrement).Truncate() * Room.sliderIncrement);
        isAway = Traits.HasAwayFlags;
    }
    // The seat is marked as reserved for any holder, whether or not the prompt opened here.
    Reserve(seat);
}

void TableManager::AssignTooMuchMoney(int seatNumber) {
    if (&SeatAt(seatNumber) == MySeat())
        Dialogs.ShowTooMuchMoney();
}

void TableManager::ShowContinuePlay(int seatNumber) {
    SeatView& seat = SeatAt(seatNumber);
    if (IsPromptForMe(seatNumber)) {
        ContinuePlay.Open();
        isAway = Traits.HasAwayFlags;
    }
    Reserve(seat);
}

// Undoes `Reserve` for the seat and, if it is the player's own, the away state that a prompt set.
void TableManager::AssignContinuePlay(int seatNumber) {
    SeatView& seat = SeatAt(seatNumber);
    Log::Line(QString("FALSE 1, seatnumber : %1").arg(seatNumber));
    seat.SetReservedText(false);
    seat.isAway = false;
    if (&seat == MySeat())
        isAway = false;
}

} // namespace Nimbra::TableController
