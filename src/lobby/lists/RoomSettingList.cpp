/*
 * Builds the models of a room list grouped by stake level and fills its pooled rows from them. A
 * level sorts and totals its rooms on construction; SetData then writes it into a row and spawns a
 * row from the shared pool for each room. A level's row holds just a pointer to its model, while a
 * room's row keeps a copy. Expanded lives in the model, so a level stays open or closed when its
 * row is despawned and filled again.
 */
#include "lobby/lists/RoomSettingList.h"

#include "framework/packets/MasterPackets.h"
#include "framework/ui/Extensions.h"
#include "lobby/rooms/RoomModel2.h"

namespace Nimbra::MainClient {
namespace {

constexpr auto ShowTableSprite = "icons/down";
constexpr auto ShowTableHoverSprite = "icons/list";
constexpr auto HideTableSprite = "icons/up";

ButtonSprites PlayNowSprites(bool isFull) {
    return isFull ? ButtonSprites{"icons/lock", "icons/users", "icons/users"}
                  : ButtonSprites{"icons/play", "icons/sit", "icons/check"};
}

// Gives the amounts in column order. An empty third text blanks that column, whereas a shorter
// list leaves the column's present text alone; a game without a case here changes nothing.
QStringList AmountTextsOf(const RoomSettingModel& setting) {
    const auto text = [](std::int32_t amount) { return Extensions::ToStringWithCommas(amount); };
    using enum GameType;
    switch (setting.GameType) {
    case Poker:
    case DominoPlayer:
    case OmahaPoker:
    case PrivatePoker: return {text(setting.MinimumBuyIn), text(setting.MaximumBuyIn), text(setting.Blind)};
    case DominoDealer: return {text(setting.MinBet), text(setting.MaxBet), text(setting.Dealer)};
    case CapsaDealer: return {text(setting.MinimumBuyIn), text(setting.MaximumBuyIn), text(setting.Dealer)};
    case CapsaPlayer: return {text(setting.MinimumBuyIn), text(setting.Stake), {}};
    case CemeAdu: return {text(setting.MinimumBuyIn), text(setting.MinBet), {}};
    case BigTwo: return {text(setting.MinimumBuyIn), text(setting.Stake)};
    default: return {};
    }
}

void ShowAmounts(const Node& texts, const RoomSettingModel& setting) {
    texts.Set("texts", setting.AmountTextsOver(texts.Get("texts").toStringList()));
}

} // namespace

ViewRoomModel::ViewRoomModel(const GameServerInformationPacket& packet)
    : GameType(packet.GameType), ServerProcessId(packet.ServerProcessId), RoomName(packet.RoomName),
      SeatCount(packet.SeatCount), SittingPlayerCount(packet.SittingPlayerCount) {}

QString ViewRoomModel::PlayerText() const {
    return PlayerTextOf(SittingPlayerCount, SeatCount);
}

// The enum is written with its namespace because the member GameType hides its name inside the
// class. The amounts are not set here: they start at 0 and have to be filled in before a row shows
// the level.
RoomSettingModel::RoomSettingModel(Nimbra::GameType gameType, std::int32_t settingId, QString settingName,
                                   std::vector<ViewRoomModel> rooms)
    : GameType(gameType), SettingId(settingId), SettingName(std::move(settingName)), Rooms(std::move(rooms)) {
    std::ranges::stable_sort(Rooms, [](const ViewRoomModel& a, const ViewRoomModel& b) {
        return a.RoomName.localeAwareCompare(b.RoomName) < 0;
    });
    // Rooms with 9 and 6 seats, of which 4 and 6 are taken, total 15 and 10, so the level is not
    // full although its second room is.
    for (const ViewRoomModel& room : Rooms) {
        TotalSeatCount += room.SeatCount;
        TotalSittingPlayerCount += room.SittingPlayerCount;
    }
}

QString RoomSettingModel::PlayerText() const {
    return PlayerTextOf(TotalSittingPlayerCount, TotalSeatCount);
}

// Two amounts over the texts x, y and z give both amounts and then z.
QStringList RoomSettingModel::AmountTextsOver(QStringList texts) const {
    const QStringList amounts = AmountTextsOf(*this);
    return amounts + texts.mid(amounts.size());
}

ViewRoomCellView::ViewRoomCellView(Component& parent, const Node& node, IJoinRoomModule& joinRoomModule)
    : Component(parent, node) {
    // Subscribed once for the row's whole life: the handler reads _room at the press, so a reused
    // row asks for the room it shows now, and a row not yet filled ignores the press.
    _buttonViewTable.OnPressAsObservable.Subscribe(*this, [this, &joinRoomModule] {
        if (_room)
            joinRoomModule.RequestViewTable(_room->GameType, _room->ServerProcessId);
    });
}

void ViewRoomCellView::OnReinitialize(const ViewRoomModel& viewRoomModel, const RoomSettingModel& roomSettingModel) {
    _room = viewRoomModel;
    _textRoomName.SetText(viewRoomModel.RoomName);
    _textPlayerText.SetText(viewRoomModel.PlayerText());
    ShowAmounts(_texts, roomSettingModel);
}

RoomSettingCellView::RoomSettingCellView(Component& parent, const Node& node,
                                         ViewRoomCellView::Pool& viewRoomCellViewPool, IJoinRoomModule& joinRoomModule)
    : Component(parent, node), _pool(viewRoomCellViewPool), _joinRoomModule(joinRoomModule) {
    _buttonPlayNow.OnClick.Subscribe(*this, [this] {
        if (_setting)
            Log::Error("Play now is not implemented for a stake level's row.");
    });
    _buttonShowTable.OnClick.Subscribe(*this, &RoomSettingCellView::HandleShowTableClick);
    _buttonShowTable.OnEnter.Subscribe(*this, [this] { ShowWhileCollapsed(ShowTableHoverSprite); });
    _buttonShowTable.OnExit.Subscribe(*this, [this] { ShowWhileCollapsed(ShowTableSprite); });
    _viewRoomCellViewRoot.Hide();
    _imageShowTable.SetSprite(ShowTableSprite);
}

void RoomSettingCellView::SetData(RoomSettingModel& data, int dataIndex) {
    _setting = &data;
    _oddNumberUnderLay.SetShown(dataIndex % 2 == 0);
    _textSettingName.SetText(data.SettingName);
    _textPlayerText.SetText(data.PlayerText());
    ShowAmounts(_texts, data);
    // Rooms are spawned even for a collapsed level, under a hidden root, so that opening it needs
    // no more than Show. They are appended, so OnDespawn must have emptied _roomRows first.
    for (const ViewRoomModel& room : data.Rooms)
        _roomRows.emplace_back(_pool.Spawn(_viewRoomCellViewRoot, _joinRoomModule))->OnReinitialize(room, data);

    _viewRoomCellViewRoot.SetShown(data.Expanded.Get());
    _imageShowTable.SetSprite(data.Expanded.Get() ? HideTableSprite : ShowTableSprite);
    // This replaces the set of sprites, and the next line puts the normal one on screen. A level
    // without rooms totals 0 of 0 and so counts as full.
    static_cast<ButtonSprites&>(_playNowSwapper) = PlayNowSprites(data.IsAllTableFull());
    _playNowSwapper.Image().SetSprite(_playNowSwapper.Sprite_Normal);
}

void RoomSettingCellView::OnDespawn() {
    // From here on a click or hover on the show button does nothing, as its handlers check this
    // pointer.
    _setting = nullptr;
    _viewRoomCellViewRoot.Hide();
    for (const Handle<ViewRoomCellView>& row : std::exchange(_roomRows, {}))
        row.Despawn();
}

/// Collapsing leaves the rooms on screen: the list's owner hears of `Expanded` and fills the row again.
void RoomSettingCellView::HandleShowTableClick() {
    if (!_setting)
        return;
    const bool expands = !_setting->Expanded.Get();
    if (expands)
        _viewRoomCellViewRoot.Show();
    _imageShowTable.SetSprite(expands ? HideTableSprite : ShowTableSprite);
    // Comes last, because whoever hears of the change may fill this row again, which replaces
    // _setting and the rooms.
    _setting->Expanded.Set(expands);
}

void RoomSettingCellView::ShowWhileCollapsed(const QString& sprite) {
    if (_setting && !_setting->Expanded.Get())
        _imageShowTable.SetSprite(sprite);
}

} // namespace Nimbra::MainClient
