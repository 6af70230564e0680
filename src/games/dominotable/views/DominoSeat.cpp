/*
 * Keeps one seat's record and draws its occupant, turn ring, marks, tiles and totals. Face-down
 * tiles are borrowed from the pool and live as children of the holder, whose child count is the
 * only tally of filled slots; HideHidden gives them back and ends the folded state. Face-up tiles
 * are fixed pictures that are shown or hidden. The ring runs from StartTimer through the frame
 * updates until its time is out or StopTimer is called.
 */
#include "games/dominotable/views/DominoSeat.h"

#include "games/dominotable/rules/Tiles.h"

#include <algorithm>

namespace Nimbra::DominoTable {

void TileView::ShowFace(const Faces& faces, int id) const {
    SetSprite(faces.Of(id));
    Show();
}

// Changes the picture only; unlike ShowFace, it does not show the tile.
void TileView::ShowBack(const Faces& faces) const {
    SetSprite(faces.Back);
}

void DominoSeat::ShowHandHint(const QString& text) const {
    _handRank.SetText(text);
    _handRank.Show();
}

DominoSeat::DominoSeat(Component& parent, const QString& path, Template<ChipView>& chips, CardPool& pool)
    : Component(parent, path), Chips(*this, "chips", chips), _pool(pool) {
    _seatBtn.OnClick.Subscribe(*this, [this] { OnChosen.Raise(); });
    // The two chat bubbles are not in this list, as they hide themselves in their own constructor.
    HideShown();
    HideTotals();
    HideAllMarks();
    _jackpotTypeText.Hide();
    _winnerSign.Hide();
    _dealerMark.Hide();
    _handRank.Hide();
    _timer.Hide();
    Panel.Hide();
}

void DominoSeat::Assign(const QString& name, const Decimal& money, const QString& moneyText, IHttp& http) {
    // The picture is loaded only for a new name, so a change of money alone does not load it
    // again. The test has to come before the name is overwritten.
    if (name != userName)
        _profilePicture.LoadProfileOf(http, name);
    userName = name;
    tableMoney = money;
    isOccupied = true;
    _userName.SetText(name);
    ShowMoney(moneyText);
    Panel.Show();
}

void DominoSeat::Vacate() {
    userName.clear();
    isOccupied = false;
    _userName.SetText({});
    _userMoney.SetText({});
    _profilePicture.Reset();
    Panel.Hide();
    BetResult.Clear();
    HideAllMarks();
    HideHidden();
}

void DominoSeat::StartTimer(double betTime, double remaining) {
    _betTime = std::max(betTime, 0.0);
    // The length is already at least 0, which keeps the clamp's bounds in order. With 20 seconds
    // in all, 25 left counts as 20, and 5 left fills a quarter of the ring.
    _remaining = std::clamp(remaining, 0.0, _betTime);
    _timerColour.totalDuration = Seconds(_betTime);
    _timer.SetFill(_betTime > 0 ? _remaining / _betTime : 0);
    _timer.Show();
    _timerColour.UpdateImageColor();
}

void DominoSeat::StopTimer() {
    _betTime = 0;
    _remaining = 0;
    _timerColour.StopCountdown();
    _timer.Hide();
}

void DominoSeat::OnUpdate() {
    if (_betTime <= 0 || !_timer.IsShown())
        return;
    _remaining -= GetClock().DeltaTime().count();
    if (_remaining <= 0) {
        StopTimer();
        _timer.SetFill(1);
        // StopTimer has set the length to 0, so the division below must not be reached.
        return;
    }
    _timer.SetFill(_remaining / _betTime);
}

void DominoSeat::ShowMark(Mark mark) const {
    // The mark's value is the index of its node, so the numbered nodes must stand in the order of
    // the enum.
    _marks[static_cast<int>(mark)].Show();
}

void DominoSeat::HideMarks(std::initializer_list<Mark> marks) const {
    for (const Mark mark : marks)
        _marks[static_cast<int>(mark)].Hide();
}

void DominoSeat::HideAllMarks() const {
    for (const Node& mark : _marks)
        mark.Hide();
}

// Face-up tiles already drawn keep their picture; the new faces count from the next one shown.
void DominoSeat::UseFaces(const Faces& faces) {
    _faces = faces;
    _pool.UseFaces(faces);
}

std::vector<double> DominoSeat::HiddenSlots() const {
    std::vector<double> slots = SlotsOf(_cardHolder);
    // Slots at 0, 40 and 80 are then filled as 80, 40 and 0.
    if (_cardHolder.Get("fromRight").toBool())
        std::ranges::reverse(slots);
    return slots;
}

bool DominoSeat::DealHidden(Point from) {
    // The tiles already in the holder give the next slot. A tile joins the holder before it flies,
    // so one still on its way counts too, and two quick deals get different slots.
    const auto slot = static_cast<std::size_t>(HiddenCount());
    const std::vector<double> slots = HiddenSlots();
    if (slot >= slots.size())
        return false;
    const Handle<PooledTile> tile = _pool.GetCard();
    if (!tile)
        return false;
    // The canvas point is turned into the holder's space, the one in which the slots are given.
    PutInto(_cardHolder, *tile, _cardHolder.ToLocal(from));
    if (_folded)
        tile->ShowFoldedBack();
    tile->DealTo({slots[slot], 0}, Rate::Deal);
    return true;
}

// `count` is the total wanted, not a number to add: with one tile there and a count of 3, two more
// are placed. A count below what is there takes none away.
void DominoSeat::PlaceHidden(int count) {
    const std::vector<double> slots = HiddenSlots();
    const std::size_t wanted = std::min(static_cast<std::size_t>(std::max(count, 0)), slots.size());
    for (auto slot = static_cast<std::size_t>(HiddenCount()); slot < wanted; ++slot) {
        const Handle<PooledTile> tile = _pool.GetCard();
        if (!tile)
            return;
        PutInto(_cardHolder, *tile, {slots[slot], 0});
        if (_folded)
            tile->ShowFoldedBack();
    }
}

void DominoSeat::HideHidden() {
    _pool.TakeBack(_cardHolder);
    // Without this the next round's tiles would come with the folded back.
    _folded = false;
}

void DominoSeat::ShowFolded() {
    // The flag is for tiles that come later, the loop for those already in the holder.
    _folded = true;
    for (const Node& tile : _cardHolder.Children())
        tile.Set("name", _pool.TileFaces().FoldedOrBack());
}

int DominoSeat::HiddenCount() const {
    return static_cast<int>(_cardHolder.Children().size());
}

void DominoSeat::ShowTileAt(int slot, int id) {
    _shownTiles[slot].ShowFace(_faces, id);
}

void DominoSeat::ShowInFirstFreeSlot(int id) {
    for (const TileView& tile : _shownTiles) {
        // A hidden picture is what marks a slot as free, so HideShown has to run before a new hand
        // is shown.
        if (!tile.IsShown()) {
            tile.ShowFace(_faces, id);
            return;
        }
    }
}

void DominoSeat::HideShown() {
    for (const TileView& tile : _shownTiles)
        tile.Hide();
}

// A total that is not given leaves its label as it was, so the two can be shown by separate calls.
void DominoSeat::ShowTotals(std::optional<int> first, std::optional<int> second) {
    if (first) {
        _point01.SetText(QString::number(PairRule(*first)));
        _point01.Show();
    }
    if (second) {
        _point02.SetText(QString::number(PairRule(*second)));
        _point02.Show();
    }
}

void DominoSeat::HideTotals() {
    _point01.SetText({});
    _point02.SetText({});
    _point01.Hide();
    _point02.Hide();
}

void DominoSeat::ShowSpecialHand(const QString& label) {
    // An ordinary hand is named with no text: its badge would show empty.
    _jackpotTypeText.SetText(TrIfKey(label));
    _jackpotTypeText.SetShown(!label.trimmed().isEmpty());
}

} // namespace Nimbra::DominoTable
