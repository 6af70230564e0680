#pragma once

#include "lobby/rooms/DealerWaitingLists.h"
#include "lobby/rooms/RoomCellView2.h"
#include "lobby/rooms/RoomListHeader.h"

namespace Nimbra::MainClient {

/// The rooms of one game and one rank at a time. It also takes the master's pushes about games and dealers' queues.
class RoomScrollerController2 : public Component {
public:
    using Component::Component;
    void Construct(UserSession& userSession, MergedJoinRoomModule& joinRoomModule);

    void ReloadRoomListFromMaster() { ReloadRoomListFromMaster(_currentGameType.Get()); }
    void ReloadRoomListFromMaster(GameType gameType);
    void FilterRoomList(int roomRank);
    /// Opens or closes the current game's queue of dealers.
    void UpdateDealerWaitingList();

    /// The game whose list was asked for last.
    [[nodiscard]] const Reactive<GameType>& CurrentGameType() const { return _currentGameType; }
    /// One room for each stake level of the chosen rank.
    [[nodiscard]] const std::vector<RoomModel2>& RoomSettings() const { return _roomSettings; }

    [[nodiscard]] const DealerWaitingLists& WaitingLists() const { return _waitingLists; }

    Event<> OnStartFilterRoomViewByRank;
    Event<> OnDoneFilterRoomViewByRank;

private:
    void SendDailyLogin();
    void HandleRoomList(GameType gameType, ResponseStatus status, const IncommingMessage& reply);
    void HandlePush(const IncommingMessage& message);
    void ShowRooms();

    Node _panel{*this, "roomPanel"};
    RoomListHeader _header{*this, "roomPanel"};
    RecyclingList<RoomCellView2> _scroller{*this, "roomList"};
    DealerWaitingLists _waitingLists{*this, "."};

    UserSession* _userSession = nullptr;
    MergedJoinRoomModule* _joinRoomModule = nullptr;
    Reactive<GameType> _currentGameType{GameType::Poker};
    int _currentRoomSetting = 1;
    std::vector<RoomModel2> _allRooms;
    std::vector<RoomModel2> _filteredRooms;
    std::vector<RoomModel2> _roomSettings;
};

} // namespace Nimbra::MainClient
