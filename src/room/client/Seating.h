#pragma once

#include "engine/core/Decimal.h"
#include "engine/core/Event.h"

#include <map>
#include <set>

namespace Nimbra::Room::Client {

class RoomClient;

/// Who sits where, and with what. It hears each message first, so every view finds it up to date.
class Seating : public Scope {
public:
    explicit Seating(const RoomClient& client);

    [[nodiscard]] bool IsTaken(int seat) const { return _taken.contains(seat); }
    [[nodiscard]] int TakenCount() const { return static_cast<int>(_taken.size()); }
    /// As last reported, by the seat's record or by an update.
    [[nodiscard]] Decimal ChipsAt(int seat) const;

    [[nodiscard]] bool IsYouSitting() const { return _yourSeat.has_value(); }
    [[nodiscard]] std::optional<int> YourSeat() const { return _yourSeat; }
    [[nodiscard]] bool IsYours(int seat) const { return _yourSeat == seat; }
    [[nodiscard]] Decimal YourChips() const { return _yourSeat ? ChipsAt(*_yourSeat) : Decimal(); }
    /// The money that is not on the table; 0 until it is reported.
    [[nodiscard]] const Decimal& AccountChips() const { return _accountChips; }

private:
    std::set<int> _taken;
    std::map<int, Decimal> _chips;
    std::optional<int> _yourSeat;
    Decimal _accountChips;
};

} // namespace Nimbra::Room::Client
