/*
 * Turns amounts of money into columns of chips and moves them between seats and bet spots. The
 * spawner splits an amount by the room's money rule into a queue of chips, and the stack view
 * shows that queue frame by frame. Two controllers share this spawner. One keeps a stack per seat
 * for bets the server has reported; the other builds the player's own bet locally and clears it
 * once the server reports a bet for that seat. The rule arrives when the server validates the
 * client, so a stack made earlier is split by the default, thousands.
 */
#include "games/sakong/table/ChipStacks.h"

#include "framework/ui/Art.h"
#include "framework/ui/Extensions.h"

namespace Nimbra::BandarSakong::Client {
namespace {

using Nimbra::Extensions::ToStringWithCommas;

constexpr Seconds Flight = 0.5s;
// As long as the flight, so stacks that start to fade with a flight are gone from sight when it
// lands.
constexpr Seconds Fading = 0.5s;

/// The seven chips, largest first, with what each reads in units and in thousands.
struct Denomination {
    std::int64_t Value;
    const char* Units;
    const char* Thousands;
    Art::ChipColour Colour;
};
// The order carries meaning: the greedy split needs falling values, and the remainder takes its
// picture from the last entry, the white chip.
constexpr std::array<Denomination, 7> Denominations{{{1000, "1000", "1M", Art::ChipColour::Black},
                                                     {500, "500", "500K", Art::ChipColour::Purple},
                                                     {100, "100", "100K", Art::ChipColour::Orange},
                                                     {50, "50", "50K", Art::ChipColour::Blue},
                                                     {10, "10", "10K", Art::ChipColour::Green},
                                                     {5, "5", "5K", Art::ChipColour::Red},
                                                     {1, "1", "1K", Art::ChipColour::White}}};

QString PictureOf(const Denomination& chip) {
    return Art::Chip(chip.Colour, Art::ChipView::Side);
}

/// Greedy, largest first; stops once the stack is full, however much is left.
void AddChips(std::deque<ChipView::Data>& chips, std::int64_t units, bool inThousands) {
    // 1,660 units give 1000, 500, 100, 50 and 10. 20,000 units fill all fifteen slots with 1000s,
    // and the other 5,000 show only in the amount's text.
    for (const Denomination& chip : Denominations) {
        // Zero or negative units add nothing, as no chip's value is that low.
        for (; units >= chip.Value && chips.size() < ChipStackView::SlotCount; units -= chip.Value)
            chips.push_back({PictureOf(chip), inThousands ? chip.Thousands : chip.Units});
    }
}

// The odd rest gets a single white chip with its own text instead of a printed value. In a full
// stack it is left out.
void AddRemainder(std::deque<ChipView::Data>& chips, const QString& text) {
    if (chips.size() < ChipStackView::SlotCount)
        chips.push_back({PictureOf(Denominations.back()), text});
}

} // namespace

void ChipView::Show(const Data& data) {
    _image.SetSprite(data.Picture);
    _text.SetText(data.text);
    Node::Show();
}

ChipStackView::ChipStackView(Component& parent, const Node& node) : Component(parent, node) {
    HideChips();
}

// The old animation must stop before the chips are hidden, or it could go on filling the column
// from the previous queue.
void ChipStackView::Spawn(const Decimal& amount, const QString& amountText, std::deque<ChipView::Data> stack) {
    Amount = amount;
    textTotalAmount.SetText(amountText);
    _animation.Stop();
    HideChips();
    // The counter is on the heap because the frames that advance it run after this method has
    // returned.
    auto slot = std::make_shared<int>(0);
    // One chip a frame; the step is done once the queue is empty or the column is full.
    _animation = EachFrame([this, slot, stack = std::move(stack)]() mutable {
        // An empty queue, as for an amount of 0, shows no chip and ends on the first frame.
        if (!stack.empty() && *slot < chips.Count()) {
            chips[(*slot)++].Show(stack.front());
            stack.pop_front();
        }
        return stack.empty() || *slot >= chips.Count();
    });
}

void ChipStackView::SetSpot(Point spot) const {
    Set("spotX", Parent().ToLocal(spot).X);
}

// A stack can be taken away in mid-flight or while its chips still appear, so both kinds of work
// are ended here and cannot carry on in a stack that has been given back.
void ChipStackView::OnDespawn() {
    _animation.Stop();
    HideChips();
    FadeView.KillCurrentFadeTween();
    MoveView.KillCurrentMoveTween();
}

void ChipStackView::HideChips() {
    for (ChipView& chip : chips)
        chip.Hide();
}

void ChipsStackViewSpawner::Construct(const BandarSakongClient& client) {
    client.OnValidatedByServer.Subscribe(*this, [this](const RoomInfo& room) { _rule = RuleOf(room); });
}

// Usd is asked first, so a room with both flags set counts in cents.
ChipsStackViewSpawner::Rule ChipsStackViewSpawner::RuleOf(const RoomInfo& room) {
    return room.Usd ? Rule::Usd : room.Casual ? Rule::Casual : Rule::Thousands;
}

// By thousands, 50,000 becomes 50 and is the blue chip, while 20,000 becomes 20, which no single
// chip shows. Zero has no chip either.
std::optional<Art::ChipColour> ChipsStackViewSpawner::OneChipOf(std::int64_t amount, Rule rule) {
    if (rule == Rule::Thousands) {
        // Must come before the division, which would drop the rest and let 1,500 pass for the chip
        // of 1,000.
        if (amount % 1000 != 0)
            return std::nullopt;
        amount /= 1000;
    }
    for (const Denomination& chip : Denominations) {
        if (amount == chip.Value)
            return chip.Colour;
    }
    return std::nullopt;
}

Handle<ChipStackView> ChipsStackViewSpawner::Spawn(const Decimal& amount, Point spot) {
    const Handle<ChipStackView> stack = _stacks.Spawn(*this);
    stack->SetSpot(spot);
    const bool isUsd = _rule == Rule::Usd;
    // Cents are written in usd rooms alone; elsewhere 12.75 is cut to 12, in step with the chips.
    stack->Spawn(amount, ToStringWithCommas(isUsd ? amount : amount.Truncate(), isUsd ? 2 : 0),
                 ChipsFor(amount, _rule));
    return stack;
}

// In usd, 7.25 gives 5, 1, 1 and a white chip for the 0.25. By thousands, 12,345 gives 10K, 1K, 1K
// and a white chip that reads 345.
std::deque<ChipView::Data> ChipsStackViewSpawner::ChipsFor(const Decimal& amount, Rule rule) {
    std::deque<ChipView::Data> chips;
    const std::int64_t whole = amount.Truncate().ToInt64();
    switch (rule) {
    case Rule::Usd:
    case Rule::Casual:
        AddChips(chips, whole, false);
        // A casual room leaves the fraction out, since its amount text is cut to whole units as
        // well.
        if (const Decimal fraction = amount % 1; rule == Rule::Usd && fraction > 0)
            AddRemainder(chips, ToStringWithCommas(fraction, 2));
        break;
    case Rule::Thousands:
        AddChips(chips, whole / 1000, true);
        if (whole % 1000 > 0)
            AddRemainder(chips, QString::number(whole % 1000));
        break;
    }
    return chips;
}

// The positions are captured by reference, so both initializers must outlive these subscriptions.
void SubmitBetViewController::Construct(const BandarSakongClient& client, const SeatsPositionInitializer& seats,
                                        const BetsPositionInitializer& bets, ChipsStackViewSpawner& spawner) {
    _spawner = &spawner;
    client.SubmitBet.Subscribe(*this, [this, &seats, &bets](const Shared::SubmitBetPacket& bet) {
        Replace(bet, bets[bet.Seat])->MoveView.Move(seats[bet.Seat], bets[bet.Seat], Flight);
    });
    // A bet made before the player joined is put straight on its spot, without the flight.
    client.SyncBetAtSeat.Subscribe(*this, [this, &bets](const Shared::SubmitBetPacket& bet) {
        Replace(bet, bets[bet.Seat])->SetWorldPosition(bets[bet.Seat]);
    });
    client.DealerWin.Subscribe(*this, [this, &seats](int seat) { MoveAway(seat, seats[Shared::BankerSeat]); });
    client.BettingPlayerWin.Subscribe(*this, [this, &seats](int seat) { MoveAway(seat, seats[seat]); });
    client.RemoveBet.Subscribe(*this, &SubmitBetViewController::Remove);
    client.PlayerLeaveSeat.Subscribe(*this, &SubmitBetViewController::Remove);
    client.ClearBet.Subscribe(*this, &SubmitBetViewController::RemoveAll);
    client.WhenRoundIsVoid(*this, [this] { RemoveAll(); });
}

// The packet holds the seat's new total, not an addition, so the old stack goes first and a seat
// has one stack at most.
Handle<ChipStackView> SubmitBetViewController::Replace(const Shared::SubmitBetPacket& bet, Point spot) {
    Remove(bet.Seat);
    return _allSpawned[bet.Seat] = _spawner->Spawn(bet.betAmount, spot);
}

void SubmitBetViewController::MoveAway(int seat, Point to) {
    const auto found = _allSpawned.find(seat);
    if (found == _allSpawned.end())
        return;
    // The map keeps its entry during the flight, so a removal in the meantime still finds the
    // stack.
    const Handle<ChipStackView> stack = found->second;
    stack->MoveView.Move(to, Flight).Then(*this, [this, seat, stack] {
        if (_allSpawned[seat] == stack)
            _allSpawned.erase(seat);
        stack.Despawn();
    });
}

// A seat without a bet is no error: players also leave their seats when they have nothing on the
// table.
void SubmitBetViewController::Remove(int seat) {
    if (const auto found = _allSpawned.find(seat); found != _allSpawned.end()) {
        found->second.Despawn();
        _allSpawned.erase(found);
    }
}

void SubmitBetViewController::RemoveAll() {
    // The map is emptied before the first stack goes, so nothing that a despawn sets off can
    // disturb the loop.
    for (const auto& [seat, stack] : std::exchange(_allSpawned, {}))
        stack.Despawn();
}

void BettingBetViewController::Construct(const BandarSakongClient& client, const SeatsPositionInitializer& seats,
                                         const BetsPositionInitializer& bets, const Event<int, int>& addBet,
                                         const Event<>& clearBet, ChipsStackViewSpawner& spawner) {
    _spawner = &spawner;
    // These two points serve each later addition, so the player must have sat down before the
    // first chip is added.
    client.WhenYouSit(*this, [this, &seats, &bets](int seat) {
        _fromPosition = seats[seat];
        _toPosition = bets[seat];
    });
    client.WhenRoundIsVoid(*this, [this] { RemoveAll(); });
    // The server's stack for the same seat takes over here; reports for other seats leave the
    // unfinished bet alone.
    client.SubmitBet.Subscribe(*this, [this, &client](const Shared::SubmitBetPacket& bet) {
        if (client.Seats.IsYours(bet.Seat))
            RemoveAll();
    });
    addBet.Subscribe(*this, &BettingBetViewController::HandleAddBet);
    clearBet.Subscribe(*this, &BettingBetViewController::RemoveAll);
}

// With 50 on the table and 10 added, a stack of 10 flies in while the 50 fades out; on landing
// both are dropped and one stack of 60 fades in.
void BettingBetViewController::HandleAddBet(int addingAmount, int totalAmount) {
    // Listed from the start, so that clearing the bet in mid-flight takes this stack away too.
    const Handle<ChipStackView> flying = _allSpawned.emplace_back(_spawner->Spawn(addingAmount, _toPosition));
    const Task flight = flying->MoveView.Move(_fromPosition, _toPosition, Flight);
    if (_viewOnTable) {
        flying->FadeView.FadeOut(Fading);
        _viewOnTable->FadeView.FadeOut(Fading);
    }
    flight.Then(*this, [this, flying, totalAmount] {
        const auto drop = [this](const Handle<ChipStackView>& stack) {
            std::erase(_allSpawned, stack);
            stack.Despawn();
        };
        drop(flying);
        if (_viewOnTable)
            drop(_viewOnTable);
        // Additions may overlap in flight. Each landing puts its own total in place of the one
        // before, so the last to land leaves its total on the table.
        _viewOnTable = _allSpawned.emplace_back(_spawner->Spawn(totalAmount, _toPosition));
        _viewOnTable->SetWorldPosition(_toPosition);
        _viewOnTable->FadeView.FadeIn(Fading);
    });
}

void BettingBetViewController::RemoveAll() {
    for (const Handle<ChipStackView>& stack : std::exchange(_allSpawned, {}))
        stack.Despawn();
    // This handle names a stack from the list just despawned; kept, it would make the next
    // addition fade a stack that is gone.
    _viewOnTable = {};
}

} // namespace Nimbra::BandarSakong::Client
