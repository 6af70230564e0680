#pragma once

#include "engine/Engine.h"
#include "lobby/widgets/LobbyWidgets.h"

namespace Nimbra {
struct GameServerInformationPacket;
}

// Room lists with sortable columns, one for each of six games. The phone lobby does not use them; a lobby that does
// feeds them itself.
namespace Nimbra::MainClient {

/// All that sets one game's list apart from another's.
struct RoomListLayout {
    const char* RankKey;
    /// The amounts are under the keys "a", "b" and, where there are three, "c".
    int AmountCount;
    int RankCount;
};

inline constexpr RoomListLayout PokerRooms{"k", 3, 4};        ///< Minimum and maximum buy-in, blind.
inline constexpr RoomListLayout BigTwoRooms{"c", 2, 3};       ///< Minimum buy-in, stake.
inline constexpr RoomListLayout CapsaDealerRooms{"d", 3, 3};  ///< Minimum and maximum buy-in, the dealer's minimum.
inline constexpr RoomListLayout CapsaPlayerRooms{"c", 2, 3};  ///< Minimum buy-in, stake.
inline constexpr RoomListLayout DominoDealerRooms{"d", 3, 3}; ///< Minimum and maximum bet, the banker's minimum.
inline constexpr RoomListLayout DominoPlayerRooms{"d", 3, 3}; ///< Minimum and maximum buy-in, blind.

struct RoomModel {
    /// Throws WireError if a property is missing or is no integer.
    RoomModel(const GameServerInformationPacket& packet, const RoomListLayout& layout);

    [[nodiscard]] QString PlayerText() const;
    [[nodiscard]] bool IsFullTable() const { return SeatCount == SittingPlayerCount; }
    [[nodiscard]] QStringList AmountTexts() const;

    std::int32_t ServerProcessId;
    std::int32_t SettingId;
    QString Name;
    std::int32_t SeatCount;
    std::int32_t SittingPlayerCount;
    std::int32_t RoomRank;
    std::vector<std::int32_t> Amounts;
};

/// The header of such a list: SortableRoomHeader.qml. Its columns are the name, the amounts and the players.
class RoomListView : public Component {
public:
    enum class Sorting { Normal, Ascending, Descending };

    RoomListView(Component& parent, const QString& path, const RoomListLayout& layout);

    /// Back to the first column, ascending. The rank and the check box stay.
    void Reset();
    /// Stable. Throws std::out_of_range if the current column is none of this list's.
    [[nodiscard]] std::vector<RoomModel> DoSort(std::vector<RoomModel> rooms) const;

    Reactive<int> CurrentSortingItem;
    Reactive<Sorting> CurrentSorting{Sorting::Ascending};
    /// 0 until a rank button is pressed.
    int RoomRank = 0;

    Event<> OnSort;
    Event<> OnFilter;
    Event<bool> OnHideFullTableClicked;

private:
    [[nodiscard]] int PlayersColumn() const { return _amountCount + 1; }
    void HandleColumnClick(int column);
    void ShowMarkers();

    int _amountCount;
    Numbered<Button> _triggerRects{*this, "column"};
    Numbered<Picture> _imagesSorting{*this, "marker"};
    Numbered<Button> _rankButtons{*this, "rankButton"};
    Toggle _hideFullTable{*this, "hideFullTable"};
};

/// One room of such a list: CompactRoomRow.qml.
class RoomCellView : public Component {
public:
    using Component::Component;
    /// The callbacks replace those of the room that it showed before. Joining acts on the press.
    void SetData(const RoomModel& room, int dataIndex, std::function<void()> onJoinTableClick,
                 std::function<void()> onViewClick);

private:
    Label _name{*this, "Text_RoomName"};
    Label _player{*this, "Text_PlayerText"};
    Node _texts{*this, "Texts"};
    Node _oddNumberUnderLay{*this, "OddNumberUnderLay"};
    PressHandler _joinButton{*this, "Button_JoinTable"};
    Button _viewButton{*this, "Button_ViewTable"};
    Scope _listeners;
};

template <const RoomListLayout& Layout>
struct RoomModelOf : RoomModel {
    explicit RoomModelOf(const GameServerInformationPacket& packet) : RoomModel(packet, Layout) {}
};

template <const RoomListLayout& Layout>
struct RoomListViewOf : RoomListView {
    RoomListViewOf(Component& parent, const QString& path) : RoomListView(parent, path, Layout) {}
};

using PokerRoomModel = RoomModelOf<PokerRooms>;
using BigTwoRoomModel = RoomModelOf<BigTwoRooms>;
using CapsaDealerRoomModel = RoomModelOf<CapsaDealerRooms>;
using CapsaPlayerRoomModel = RoomModelOf<CapsaPlayerRooms>;
using DominoDealerRoomModel = RoomModelOf<DominoDealerRooms>;
using DominoPlayerRoomModel = RoomModelOf<DominoPlayerRooms>;

using PokerRoomListView = RoomListViewOf<PokerRooms>;
using BigTwoRoomListView = RoomListViewOf<BigTwoRooms>;
using CapsaDealerRoomListView = RoomListViewOf<CapsaDealerRooms>;
using CapsaPlayerRoomListView = RoomListViewOf<CapsaPlayerRooms>;
using DominoDealerRoomListView = RoomListViewOf<DominoDealerRooms>;
using DominoPlayerRoomListView = RoomListViewOf<DominoPlayerRooms>;

using PokerRoomCellView = RoomCellView;
using BigTwoRoomCellView = RoomCellView;
using CapsaDealerRoomCellView = RoomCellView;
using CapsaPlayerRoomCellView = RoomCellView;
using DominoDealerRoomCellView = RoomCellView;
using DominoPlayerRoomCellView = RoomCellView;

} // namespace Nimbra::MainClient
