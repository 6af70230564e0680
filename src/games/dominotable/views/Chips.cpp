/*
 * Builds piles of chips and sends them across the table. A pile keeps no list of its own: a chip
 * belongs to it while its parent is the pile's stack, and counting, removing and sending off all
 * go by that parent. Build runs as a routine that lays one chip at a time, and whatever changes
 * the pile stops that routine first.
 */
#include "games/dominotable/views/Chips.h"

#include "games/dominotable/rules/Chips.h"

namespace Nimbra::DominoTable {

ChipView::ChipView(Component& parent, const Node& node, int face) : Component(parent, node), _face(face) {
    Set("face", face);
}

Task ChipView::FlyTo(Point target, double rate, bool vanishes) {
    Task flight = Approach(target, rate);
    if (vanishes)
        flight.Then(*this, [this] { Despawn(); });
    return flight;
}

ChipPile::ChipPile(Component& parent, const QString& path, Template<ChipView>& chips, PileLayout layout)
    : Component(parent, path), _chips(chips), _layout(layout) {}

int ChipPile::ChipCount() const {
    return static_cast<int>(std::ranges::count_if(
        _chips.All(), [this](const Handle<ChipView>& chip) { return chip->Parent().Is(_stack); }));
}

void ChipPile::Clear() {
    RemoveChips();
    AmountText.Hide();
}

void ChipPile::RemoveChips() {
    StopBuild();
    for (const Handle<ChipView>& chip : _chips.All()) {
        if (chip->Parent().Is(_stack))
            chip->Despawn();
    }
}

void ChipPile::Build(const Decimal& amount, const QString& label, Arrival arrival) {
    // A label already shown keeps its old amount until the new pile is down.
    RemoveChips();
    _build = BuildOneByOne(SplitIntoChips(amount, _denominations, _remainder), label, arrival);
}

void ChipPile::Fill(const Decimal& amount) {
    Clear();
    const std::vector<int> faces = SplitIntoChips(amount, _denominations, _remainder);
    for (int index = 0; index < static_cast<int>(faces.size()); ++index)
        Place(faces[static_cast<std::size_t>(index)], index, Arrival::Placed);
}

// The faces and the label are taken by value because the routine outlives the call that started
// it. Three chips start at 0, 0.03 and 0.06 seconds, and the label follows at 0.09.
Routine ChipPile::BuildOneByOne(std::vector<int> faces, QString label, Arrival arrival) {
    for (int index = 0; index < static_cast<int>(faces.size()); ++index) {
        Place(faces[static_cast<std::size_t>(index)], index, arrival);
        co_await Wait(ChipStackDelayTime);
    }
    AmountText.SetText(label);
    AmountText.Show();
}

void ChipPile::Place(int face, int index, Arrival arrival) {
    const Handle<ChipView> chip = _chips.Spawn(_stack, face);
    const Point slot = ChipSlot(index, _layout);
    // A pooled chip keeps the order it was last drawn in; every pile sets its own.
    chip->SetDrawOrder(ChipDrawOrder(index));
    if (arrival == Arrival::Placed || _origin.IsEmpty()) {
        chip->SetPosition(slot);
        return;
    }
    // The origin lies outside the stack, so the start is set in world space, while the slot is in
    // the stack's own space.
    chip->SetWorldPosition(_origin.WorldPosition());
    chip->FlyTo(slot, Rate::IntoStack, false);
}

void ChipPile::SendTo(const Node& place, double rate, const Node& from, Landing landing) {
    // A build still running would go on laying chips in the stack after the others have left.
    StopBuild();
    for (const Handle<ChipView>& chip : _chips.All()) {
        if (chip->Parent().Is(_stack)) {
            if (!from.IsEmpty()) {
                // Under `from`, the zero position is its centre. The next change of parent keeps
                // that spot on the screen, so the flight to the zero position of `place` starts
                // there.
                chip->SetParent(from, Keep::WorldPosition);
                chip->SetPosition({});
            }
            chip->SetParent(place, Keep::WorldPosition);
            chip->FlyTo({}, rate, landing == Landing::Vanishes);
        }
    }
    AmountText.Hide();
}

} // namespace Nimbra::DominoTable
