/*
 * Shows a sortable, filterable list of rooms and the cells in it. RoomModel unpacks a server
 * packet according to the layout, RoomListView keeps the sort column, direction and rank, and
 * RoomCellView draws one room. Clicks only change that state and raise an event; the listener is
 * expected to call DoSort, which returns a sorted list.
 */
#include "lobby/lists/RoomListView.h"

#include "framework/packets/MasterPackets.h"
#include "framework/packets/RoomCatalogue.h"
#include "framework/ui/Extensions.h"
#include "lobby/rooms/RoomModel2.h"

namespace Nimbra::MainClient {
namespace {

QString MarkerOf(RoomListView::Sorting sorting) {
    switch (sorting) {
    case RoomListView::Sorting::Ascending: return "icons/up";
    case RoomListView::Sorting::Descending: return "icons/down";
    case RoomListView::Sorting::Normal: break;
    }
    return "icons/minus";
}

} // namespace

RoomModel::RoomModel(const GameServerInformationPacket& packet, const RoomListLayout& layout)
    : ServerProcessId(packet.ServerProcessId), SettingId(packet.SettingId), Name(packet.RoomName),
      SeatCount(packet.SeatCount), SittingPlayerCount(packet.SittingPlayerCount),
      RoomRank(RoomProperty(packet.ExtraProperties, layout.RankKey)) {
    // Amounts are stored under one-letter keys, so an AmountCount of 2 reads "a" and "b". The
    // count may not exceed 3, the length of the key string.
    for (const QChar key : QStringView(u"abc").first(layout.AmountCount))
        Amounts.push_back(RoomProperty(packet.ExtraProperties, key));
}

QString RoomModel::PlayerText() const {
    return PlayerTextOf(SittingPlayerCount, SeatCount);
}

QStringList RoomModel::AmountTexts() const {
    QStringList texts;
    for (const std::int32_t amount : Amounts)
        texts.append(Extensions::ToStringWithCommas(amount));
    return texts;
}

RoomListView::RoomListView(Component& parent, const QString& path, const RoomListLayout& layout)
    : Component(parent, path), _amountCount(layout.AmountCount) {
    // Column 0 is the name, the last is the players, and those between are the amounts.
    for (int column = 0; column <= PlayersColumn(); ++column)
        _triggerRects[column].OnClick.Subscribe(*this, [this, column] { HandleColumnClick(column); });
    for (int rank = 1; rank <= layout.RankCount; ++rank) {
        // The rank is copied into the handler because the loop variable is gone by the time of a
        // click. RoomRank is set before OnFilter is raised, so listeners see the new value.
        _rankButtons[rank - 1].OnClick.Subscribe(*this, [this, rank] {
            RoomRank = rank;
            Set("rank", rank);
            OnFilter.Raise();
        });
    }
    _hideFullTable.OnClick.Subscribe(*this, [this] { OnHideFullTableClicked.Raise(_hideFullTable.IsOn.Get()); });
    // Column and direction both affect the markers, so a change of either redraws them.
    CurrentSortingItem.Subscribe(*this, &RoomListView::ShowMarkers);
    CurrentSorting.Subscribe(*this, &RoomListView::ShowMarkers);
}

// Goes back to names in ascending order without raising OnSort, so re-sorting is left to the
// caller.
void RoomListView::Reset() {
    CurrentSortingItem.Set(0);
    CurrentSorting.Set(Sorting::Ascending);
}

void RoomListView::HandleColumnClick(int column) {
    // Worked out before the column is overwritten, as it compares with the old one. A new column
    // starts ascending, and further clicks on it alternate.
    const bool turnsDown = column == CurrentSortingItem.Get() && CurrentSorting.Get() != Sorting::Descending;
    CurrentSortingItem.Set(column);
    CurrentSorting.Set(turnsDown ? Sorting::Descending : Sorting::Ascending);
    OnSort.Raise();
}

void RoomListView::ShowMarkers() {
    for (int column = 0; const Picture& marker : _imagesSorting)
        marker.SetSprite(MarkerOf(column++ == CurrentSortingItem.Get() ? CurrentSorting.Get() : Sorting::Normal));
}

// Works on its own copy of the list. Any direction other than Ascending sorts downwards.
std::vector<RoomModel> RoomListView::DoSort(std::vector<RoomModel> rooms) const {
    const int column = CurrentSortingItem.Get();
    if (column < 0 || column > PlayersColumn())
        throw std::out_of_range("CurrentSortingItem");

    const auto byName = [](const RoomModel& a, const RoomModel& b) { return a.Name.localeAwareCompare(b.Name) <=> 0; };
    const auto byColumn = [&](const RoomModel& a, const RoomModel& b) {
        if (column == 0)
            return byName(a, b);
        // Table size counts first, then occupancy: ascending, 6 of 6 comes before 2 of 9, and that
        // before 5 of 9.
        if (column == PlayersColumn())
            return std::tie(a.SeatCount, a.SittingPlayerCount) <=> std::tie(b.SeatCount, b.SittingPlayerCount);
        // The name takes column 0, so column 1 is the first amount.
        const auto amount = static_cast<std::size_t>(column - 1);
        return a.Amounts.at(amount) <=> b.Amounts.at(amount);
    };
    const bool ascends = CurrentSorting.Get() == Sorting::Ascending;
    std::ranges::stable_sort(rooms, [&](const RoomModel& a, const RoomModel& b) {
        // Descending swaps the operands instead of reversing the result, which leaves the
        // tie-break alone: rooms with equal amounts are listed by name from A upwards in both
        // directions.
        const std::strong_ordering order = ascends ? byColumn(a, b) : byColumn(b, a);
        return std::is_lt(std::is_eq(order) ? byName(a, b) : order);
    });
    return rooms;
}

void RoomCellView::SetData(const RoomModel& room, int dataIndex, std::function<void()> onJoinTableClick,
                           std::function<void()> onViewClick) {
    _name.SetText(room.Name);
    _player.SetText(room.PlayerText());
    // Shown at indexes 0, 2 and 4, which are the odd rows when counting from one.
    _oddNumberUnderLay.SetShown(dataIndex % 2 == 0);
    _texts.Set("texts", room.AmountTexts());
    // Drops the subscriptions of the room shown before; without this, a press on a refilled cell
    // would also run the handlers of the earlier room.
    _listeners.Clear();
    _joinButton.OnPress.Subscribe(_listeners, std::move(onJoinTableClick));
    _viewButton.OnClick.Subscribe(_listeners, std::move(onViewClick));
}

} // namespace Nimbra::MainClient
