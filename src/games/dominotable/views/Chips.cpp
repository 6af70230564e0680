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

ChipPile::ChipPile(Component& parent, const QString& path, Template<ChipView>& chips)
    : Component(parent, path), _chips(chips) {}

int ChipPile::ChipCount() const {
    return static_cast<int>(std::ranges::count_if(
        _chips.All(), [this](const Handle<ChipView>& chip) { return chip->Parent().Is(_stack); }));
}

void ChipPile::Clear() {
    StopBuild();
    for (const Handle<ChipView>& chip : _chips.All()) {
        if (chip->Parent().Is(_stack))
            chip->Despawn();
    }
    AmountText.Hide();
}

void ChipPile::Build(const Decimal& amount, bool atOnce) {
    Clear();
    std::vector<int> faces = SplitIntoChips(amount, _denominations, _remainder);
    if (atOnce) {
        for (int index = 0; index < static_cast<int>(faces.size()); ++index)
            Place(faces[static_cast<std::size_t>(index)], index, false);
        return;
    }
    _build = BuildOneByOne(std::move(faces));
}

Routine ChipPile::BuildOneByOne(std::vector<int> faces) {
    for (int index = 0; index < static_cast<int>(faces.size()); ++index) {
        Place(faces[static_cast<std::size_t>(index)], index, true);
        co_await Wait(ChipStackDelayTime);
    }
}

void ChipPile::Place(int face, int index, bool flies) {
    const Handle<ChipView> chip = _chips.Spawn(_stack, face);
    const Point slot = ChipSlot(index);
    if (!flies) {
        chip->SetPosition(slot);
        return;
    }
    // A chip flies out from the origin, or drops onto the pile from a little above it.
    if (_origin.IsEmpty())
        chip->SetPosition(slot + Point{0, 40});
    else
        chip->SetWorldPosition(_origin.WorldPosition());
    chip->FlyTo(slot, Rate::IntoStack, false);
}

void ChipPile::SendTo(const Node& place, double rate, const Node& from) {
    StopBuild();
    for (const Handle<ChipView>& chip : _chips.All()) {
        if (chip->Parent().Is(_stack)) {
            if (!from.IsEmpty()) {
                chip->SetParent(from, Keep::WorldPosition);
                chip->SetPosition({});
            }
            chip->SetParent(place, Keep::WorldPosition);
            chip->FlyTo({}, rate, true);
        }
    }
    AmountText.Hide();
}

} // namespace Nimbra::DominoTable
