#pragma once

#include "framework/ui/ButtonSpriteSwapper.h"
#include "lobby/join/JoinRoomModule.h"
#include "lobby/widgets/LobbyWidgets.h"

namespace Nimbra {
struct GameServerInformationPacket;
}

// A room list grouped by stake level: one row for each level, which opens to show its rooms. The phone lobby does not
// use it; a lobby that does feeds it itself.
namespace Nimbra::MainClient {

struct ViewRoomModel {
    explicit ViewRoomModel(const GameServerInformationPacket& packet);

    [[nodiscard]] QString PlayerText() const;
    [[nodiscard]] bool IsFullTable() const { return SeatCount == SittingPlayerCount; }

    Nimbra::GameType GameType;
    std::int32_t ServerProcessId;
    QString RoomName;
    std::int32_t SeatCount;
    std::int32_t SittingPlayerCount;
};

struct RoomSettingModel {
    static constexpr double CellSize = 65;

    RoomSettingModel(Nimbra::GameType gameType, std::int32_t settingId, QString settingName,
                     std::vector<ViewRoomModel> rooms);

    [[nodiscard]] QString PlayerText() const;
    [[nodiscard]] bool IsAllTableFull() const { return TotalSeatCount == TotalSittingPlayerCount; }
    [[nodiscard]] double ExpandedCellSize() const { return CellSize * static_cast<double>(Rooms.size() + 1); }
    /// Writes the game's amounts over the first of `texts`, and leaves the others as they are.
    [[nodiscard]] QStringList AmountTextsOver(QStringList texts) const;

    Nimbra::GameType GameType;
    std::int32_t SettingId;
    QString SettingName;
    std::vector<ViewRoomModel> Rooms; ///< By name.
    std::int32_t TotalSeatCount = 0;
    std::int32_t TotalSittingPlayerCount = 0;
    Reactive<bool> Expanded{true};
    std::int32_t MinimumBuyIn{}, MaximumBuyIn{}, Blind{}, Stake{}, Dealer{}, MinBet{}, MaxBet{}, RoomRank{};
};

/// One room below its stake level: CompactRoomRow.qml. A press asks to watch it.
class ViewRoomCellView : public Component {
public:
    using Pool = Nimbra::Pool<ViewRoomCellView>;

    ViewRoomCellView(Component& parent, const Node& node, IJoinRoomModule& joinRoomModule);
    void OnReinitialize(const ViewRoomModel& viewRoomModel, const RoomSettingModel& roomSettingModel);

private:
    Label _textRoomName{*this, "Text_RoomName"};
    Label _textPlayerText{*this, "Text_PlayerText"};
    Node _texts{*this, "Texts"};
    PressHandler _buttonViewTable{*this, "Button_ViewTable"};
    std::optional<ViewRoomModel> _room;
};

/// One stake level: RoomSettingRow.qml.
class RoomSettingCellView : public Component {
public:
    using Factory = Pool<RoomSettingCellView>;

    RoomSettingCellView(Component& parent, const Node& node, ViewRoomCellView::Pool& viewRoomCellViewPool,
                        IJoinRoomModule& joinRoomModule);

    /// Into an idle row. `data` must live until the row is despawned.
    void SetData(RoomSettingModel& data, int dataIndex);

private:
    void OnDespawn() override;
    void HandleShowTableClick();
    void ShowWhileCollapsed(const QString& sprite);

    Node _viewRoomCellViewRoot{*this, "ViewRoomCellViewRoot"};
    Label _textSettingName{*this, "Text_SettingName"};
    Label _textPlayerText{*this, "Text_PlayerText"};
    Node _texts{*this, "Texts"};
    Node _oddNumberUnderLay{*this, "OddNumberUnderLay"};
    Button _buttonPlayNow{*this, "Button_PlayNow"};
    MergedClient::ButtonSpriteSwapper _playNowSwapper{*this, "Button_PlayNow", {}};
    Button _buttonShowTable{*this, "Button_ShowTable"};
    Picture _imageShowTable{_buttonShowTable, "image"};

    ViewRoomCellView::Pool& _pool;
    IJoinRoomModule& _joinRoomModule;
    RoomSettingModel* _setting = nullptr;
    std::vector<Handle<ViewRoomCellView>> _roomRows;
};

} // namespace Nimbra::MainClient
