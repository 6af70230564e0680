/*
 * Keeps the rooms of one game and shows those that match a chosen rank. The first load starts once
 * the session is initialized; each load sends a request, and HandleRoomList stores the reply in
 * _allRooms. ShowRooms derives _filteredRooms and _roomSettings from that full list, so choosing
 * another rank needs no new request. _currentGameType decides which replies still count, while
 * _currentRoomSetting survives a refresh of the same game and returns to 1 when the game changes.
 * HandlePush takes the messages that the master sends unasked.
 */
#include "lobby/rooms/RoomScrollerController2.h"

#include "framework/SharedState.h"
#include "framework/packets/Constance.h"

#include <QDate>
#include <QLocale>

namespace Nimbra::MainClient {
namespace {

/// Empty unless every room of the reply can be read.
std::optional<std::vector<RoomModel2>> ReadRooms(ResponseStatus status, const IncommingMessage& reply) {
    if (status != ResponseStatus::Success)
        return std::nullopt;
    // A WireError at one packet also discards the rooms collected before it, so the caller gets
    // nullopt rather than part of a list.
    try {
        std::vector<RoomModel2> rooms;
        for (const GameServerInformationPacket& packet : reply.Read<ListPacket<GameServerInformationPacket>>().List)
            rooms.push_back(RoomModel2::From(packet));
        return rooms;
    } catch (const WireError& error) {
        Log::Error(QStringLiteral("The room list cannot be read: ") + error.what());
        return std::nullopt;
    }
}

} // namespace

void RoomScrollerController2::Construct(UserSession& userSession, MergedJoinRoomModule& joinRoomModule) {
    _userSession = &userSession;
    _joinRoomModule = &joinRoomModule;
    // EnterGameButtonController::Enter writes this shared value before the lobby loads. It has to
    // be taken over before the session handler below runs, because that handler reloads whichever
    // game is current.
    _currentGameType.Set(SceneParams::GameType);
    _waitingLists.Construct(userSession);
    _header.OnRankChosen.Subscribe(*this, &RoomScrollerController2::FilterRoomList);
    _header.WaitingListButton.OnClick.Subscribe(*this, &RoomScrollerController2::UpdateDealerWaitingList);
    userSession.OnSessionInitialized.Subscribe(*this, [this] {
        ReloadRoomListFromMaster();
        _userSession->OnMessageReceived.Subscribe(*this, &RoomScrollerController2::HandlePush);
    });
}

// Asking for the current game again skips the reset, so the old rooms stay on screen while the new
// list loads.
void RoomScrollerController2::ReloadRoomListFromMaster(GameType gameType) {
    OnStartFilterRoomViewByRank.Raise();
    if (gameType != _currentGameType.Get()) {
        // One game's rooms must never stand under another's name, however the request ends.
        _currentGameType.Set(gameType);
        _currentRoomSetting = 1;
        _allRooms.clear();
        _header.HideAllScrollerHeaderAndRoomFilterButtons();
        ShowRooms();
    }
    _panel.Set("loading", true);

    const QString agentName = MergedClient::ServerSelection::agentName.Get();
    if (agentName == CurrencyServer::Casual)
        SendDailyLogin();
    Log::Line("Current Server : " + agentName + ", Game : " + GameName(gameType));
    // The requested game is bound into the callback, so a reply still carries its own game after
    // _currentGameType has moved on.
    _userSession->SendMessage(MainClientToMaster::LobbyRetrieveRoomList,
                              LobbyRetrieveRoomListPacket{gameType, agentName},
                              std::bind_front(&RoomScrollerController2::HandleRoomList, this, gameType));
}

void RoomScrollerController2::SendDailyLogin() {
    const QString today = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
    _userSession->SendMessage(MainClientToMaster::RequestDailyLogin,
                              DailyLoginPacket{MergedClient::UserIdentity::UserId, today});
    Log::Line("send : " + today);
}

void RoomScrollerController2::HandleRoomList(GameType gameType, ResponseStatus status, const IncommingMessage& reply) {
    // If poker is requested and then another game, the poker reply ends here before it touches the
    // panel, so "loading" stays set for the newer request.
    if (gameType != _currentGameType.Get())
        return;
    _panel.Set("loading", false);
    _header.ShowScrollerHeaderAndRoomFilterButtonsOfGameType(gameType);
    auto rooms = ReadRooms(status, reply);
    // A failure leaves _allRooms alone: a failed refresh keeps the last rooms read, and a failed
    // change of game keeps the list that was emptied when the request was made.
    _panel.Set("failed", !rooms);
    if (rooms) {
        _allRooms = std::move(*rooms);
        FilterRoomList(_currentRoomSetting);
    }
}

void RoomScrollerController2::FilterRoomList(int roomRank) {
    _currentRoomSetting = roomRank;
    ShowRooms();
    OnStartFilterRoomViewByRank.Raise();
    OnDoneFilterRoomViewByRank.Raise();
}

void RoomScrollerController2::ShowRooms() {
    _header.SetRoomListButtonSpriteToSelected(_currentRoomSetting);
    // Has to be filled before SetEntries, because the row callback looks up its room in this
    // member by index.
    _filteredRooms = RoomsToShow(_allRooms, _currentGameType.Get(), _currentRoomSetting);
    _roomSettings = StakeLevels(_allRooms, _currentGameType.Get(), _currentRoomSetting);
    _scroller.SetEntries(static_cast<int>(_filteredRooms.size()), [this](RoomCellView2& row, int index) {
        row.Construct(*_joinRoomModule);
        row.SetData(_filteredRooms[static_cast<std::size_t>(index)], index);
    });
}

void RoomScrollerController2::UpdateDealerWaitingList() {
    Log::Line("UpdateDealerWaitingList, Game : " + GameName(_currentGameType.Get()));
    _waitingLists.TogglePanel(_currentGameType.Get());
}

void RoomScrollerController2::HandlePush(const IncommingMessage& message) {
    switch (message.Op<MasterToMainClient>()) {
    case MasterToMainClient::SendPromotionGames:
        Constance::SetPlayableFlags(message.Read<PromotionGamesPacket>());
        break;
    case MasterToMainClient::SendClosedGames: Constance::SetClosedFlags(message.Read<PromotionGamesPacket>()); break;
    case MasterToMainClient::WaitingListJoinSuccess: {
        const auto seat = message.Read<WaitingListJoinSuccess>();
        _joinRoomModule->JoinSuccess(seat.uid, seat.gameType);
        break;
    }
    default: _waitingLists.HandlePush(message);
    }
}

} // namespace Nimbra::MainClient
