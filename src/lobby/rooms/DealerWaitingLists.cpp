/*
 * Keeps each game's queue for the dealer's seat and shows one of them in a panel, beside pop-ups
 * for the master's offers. HandlePush sorts a push into an offer, its withdrawal or a new queue,
 * and a new queue replaces the stored one and is redrawn if the panel is on that game. The buttons
 * send join and cancel requests without touching the stored queue, which changes when a push
 * brings the next one.
 */
#include "lobby/rooms/DealerWaitingLists.h"

#include "framework/ui/Extensions.h"

namespace Nimbra::MainClient {
namespace {

bool HasWaitingList(GameType gameType) {
    const GameInfo* game = FindGame(gameType);
    return game && game->WaitingListPush;
}

// Keeps the lowest eight bits of the integer, so 0x0103 gives the game numbered 3.
GameType LowByteOf(const IncommingMessage& message) {
    return static_cast<GameType>(static_cast<std::uint8_t>(message.AsInt()));
}

} // namespace

void DealerWaitingLists::Construct(UserSession& userSession) {
    _userSession = &userSession;
    _closeButton.OnClick.Subscribe(*this, [this] {
        _panelOpen = false;
        StandPanel();
    });
    _leaveButton.OnClick.Subscribe(*this, [this] { WaitingListCancel(_panelGame); });
}

void DealerWaitingLists::HandlePush(const IncommingMessage& message) {
    const auto push = message.Op<MasterToMainClient>();
    if (push == MasterToMainClient::AskPlayer) {
        ShowPopUp(LowByteOf(message));
    } else if (push == MasterToMainClient::RemoveQueue) {
        ClosePopUp(LowByteOf(message));
    } else if (const auto game = std::ranges::find(Games(), push, &GameInfo::WaitingListPush); game != Games().end()) {
        // A game without a queue has an empty WaitingListPush, which equals no push, so it cannot
        // be found here.
        UpdateQueue(game->Type, message);
    }
}

void DealerWaitingLists::TogglePanel(GameType gameType) {
    if (!HasWaitingList(gameType))
        return;
    // ShowQueue reads _panelGame, so it has to be set first.
    _panelGame = gameType;
    _panelOpen = !_panelOpen;
    StandPanel();
    ShowQueue();
    if (_panelOpen)
        OnShown.Raise();
}

void DealerWaitingLists::WaitingListJoin(GameType gameType) {
    _userSession->SendMessage(MainClientToMaster::RequestWaitingListJoin,
                              Nimbra::WaitingListJoin{_userSession->UserId, gameType});
}

void DealerWaitingLists::WaitingListCancel(GameType gameType) {
    _userSession->SendMessage(MainClientToMaster::CancelWaitingListJoin,
                              Nimbra::WaitingListJoin{_userSession->UserId, gameType});
}

void DealerWaitingLists::UpdateQueue(GameType gameType, const IncommingMessage& message) {
    // Emptied first: after a push that cannot be read, the old queue would be out of date.
    _queues[gameType].clear();
    // Drawn empty before the read as well, so that if Read throws, the panel is not left with the
    // old rows.
    if (gameType == _panelGame)
        ShowQueue();
    _queues[gameType] = message.Read<WaitingListPacket>().listOfDealer;
    if (gameType == _panelGame)
        ShowQueue();
}

void DealerWaitingLists::ShowQueue() {
    // For a game that has had no push, the lookup adds an empty queue, which gives no rows and no
    // leave button.
    const std::vector<DealerWaitingListPacket>& queue = _queues[_panelGame];
    _rows.SetEntries(static_cast<int>(queue.size()), [&queue](DealerWaitingListInfo& row, int index) {
        const DealerWaitingListPacket& entry = queue[static_cast<std::size_t>(index)];
        row.PositionText.SetText(QString::number(index + 1));
        row.NameText.SetText(entry.username);
        row.AmountText.SetText(Extensions::ToStringWithCommas(entry.sitInAmount));
    });
    // The way out of the queue is offered to a player who stands in it, known by their id or their name, which the
    // site keeps unique, and to no one else.
    const UserSession& session = *_userSession;
    _leaveButton.SetShown(std::ranges::any_of(queue, [&session](const DealerWaitingListPacket& entry) {
        return entry.id == session.UserId || (!entry.username.isEmpty() && entry.username == session.UserName);
    }));
}

void DealerWaitingLists::ShowPopUp(GameType gameType) {
    // There is one pop-up per game: a repeated offer is ignored while the first is up. The check
    // also ensures that FindGame below returns a game.
    if (!HasWaitingList(gameType) || _popUps[gameType])
        return;
    PopUp& popUp = *(_popUps[gameType] = _popUpTemplate.Spawn(*this));
    popUp.Set("title", FindGame(gameType)->CardTitle());
    popUp.AcceptButton.OnClick.Subscribe(popUp, [this, gameType] {
        WaitingListJoin(gameType);
        ClosePopUp(gameType);
    });
    popUp.DeclineButton.OnClick.Subscribe(popUp, [this, gameType] {
        WaitingListCancel(gameType);
        ClosePopUp(gameType);
    });
    StandPanel();
    OnShown.Raise();
}

void DealerWaitingLists::ClosePopUp(GameType gameType) {
    _popUps[gameType].Despawn();
    StandPanel();
}

void DealerWaitingLists::StandPanel() {
    // An entry can hold an empty handle, as looking a game up creates one, so the handles are
    // tested and not the size of the map.
    const bool offered = std::ranges::any_of(_popUps, [](const auto& popUp) { return bool(popUp.second); });
    _panel.SetShown(_panelOpen && !offered);
}

} // namespace Nimbra::MainClient
