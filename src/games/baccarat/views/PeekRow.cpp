/*
 * Builds the player's own cards with a back card over them, which can be dragged aside or tapped.
 * Build clears the old row, spawns the faces and the back card, and lays them out; a tap only
 * travels up as OnTapped, and the owner decides whether to call FlipCardWithDelay. That routine
 * waits across frames while the row may be rebuilt, so each Clear raises _builds to let it notice.
 */
#include "games/baccarat/views/PeekRow.h"

#include <algorithm>

namespace Nimbra::Baccarat {
namespace {

constexpr double CardGap = 14;
constexpr Seconds FlipSettles = 0.5s;
constexpr int HeldDrawOrder = 100;

} // namespace

PeekBackCard::PeekBackCard(Component& parent, const Node& node) : TableCard(parent, node, BackCode) {
    _touch.OnDragBegin.Subscribe(*this, &PeekBackCard::BeginDrag);
    _touch.OnDrag.Subscribe(*this, [this](Point pointer) { SetWorldPosition(pointer); });
    _touch.OnDragEnd.Subscribe(*this, &PeekBackCard::EndDrag);
    _touch.OnClick.Subscribe(*this, [this] { OnTapped.Raise(); });
}

/// Above everything else while it is held. It stays in its row, which keeps the pointer's hold on it.
void PeekBackCard::BeginDrag(Point pointer) {
    // Saved before the card jumps to the pointer, as EndDrag puts it back there.
    _startPosition = WorldPosition();
    SetDrawOrder(HeldDrawOrder);
    SetWorldPosition(pointer);
    IsHeld = true;
}

void PeekBackCard::EndDrag() {
    IsHeld = false;
    SetDrawOrder(0);
    SetWorldPosition(_startPosition);
}

PeekRow::PeekRow(Component& parent, const QString& path) : Component(parent, path) {}

void PeekRow::Build(const TableController::Cards& cards, bool hidesSecond) {
    Clear();
    for (const TableController::Card card : cards) {
        _faces.push_back(_faceTemplate.Spawn(*this, card.rankInNumber));
        _faces.back()->Set("objectName", OriginalName);
    }
    // Hiding needs a second card; a single card stays visible under the back card.
    if (hidesSecond && _faces.size() > 1)
        _faces[1]->Hide();
    _back = _backTemplate.Spawn(*this);
    _back->Set("objectName", BackName);
    _back->OnTapped.Subscribe(*this, [this] { OnTapped.Raise(); });
    LayOut(hidesSecond);
}

void PeekRow::Clear() {
    // Counted even when the row is already empty, so a flip that is still waiting stops at its
    // next check.
    ++_builds;
    for (const Handle<TableCard>& face : _faces)
        face.Despawn();
    _faces.clear();
    _back.Despawn();
}

/// The back card lies on the first face. The row tells its panel how many places side by side that takes.
void PeekRow::LayOut(bool stacksFaces) {
    // With cards 100 wide, a place is 114: three cards lie at -114, 0 and 114, and two at -57 and
    // 57, centred on the row. Stacked faces all lie at 0. An empty row has no front card to
    // measure, so its width is 0.
    const double width = _faces.empty() ? 0 : _faces.front()->GetSize().Width + CardGap;
    const double first = stacksFaces ? 0 : -width * (static_cast<double>(_faces.size()) - 1) / 2;
    SetIfChanged("places", stacksFaces ? 1 : std::max<int>(1, static_cast<int>(_faces.size())));
    for (std::size_t index = 0; index < _faces.size(); ++index)
        _faces[index]->SetPosition({stacksFaces ? 0 : first + width * static_cast<double>(index), 0});
    if (_back)
        _back->SetPosition({first, 0});
}

PeekBackCard* PeekRow::BackCard() const {
    PeekBackCard* back = _back.Get();
    // A card that is being dragged counts as absent, so it cannot be flipped while it is held.
    return back && !back->IsHeld ? back : nullptr;
}

Routine PeekRow::FlipCardWithDelay() {
    PeekBackCard* back = BackCard();
    if (_faces.size() < 2 || !back || !_faces[0] || !_faces[1])
        co_return;
    // Remembered before the first wait, to be compared with _builds after it.
    const int row = _builds;
    // Read before both faces are hidden, since it decides which one comes back: the second if the
    // first was showing, otherwise the first. A further flip therefore swaps them again.
    const bool wasFirstShown = _faces[0]->IsShown();
    _faces[0]->Hide();
    _faces[1]->Hide();
    back->Flip();
    co_await Wait(FlipSettles);
    // A rebuilt row or a vanished back card ends the wait too, otherwise it could go on for a card
    // that no longer turns.
    co_await WaitUntil([this, row] { return _builds != row || !_back || !_back->IsFlipping(); });
    // After a rebuild _faces belongs to another row and may be empty, so it must not be indexed.
    if (_builds != row)
        co_return;
    if (TableCard* shown = _faces[wasFirstShown ? 1 : 0].Get())
        shown->Show();
}

} // namespace Nimbra::Baccarat
