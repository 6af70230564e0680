/*
 * Connects the controls around the room list to RoomScrollerController2. Refreshing and choosing a
 * tab ask it for rooms, while the tab highlights and the play-now button follow its current game
 * and its filtering events. TableDetailsController stands apart and fills its rows from a reply.
 */
#include "lobby/rooms/RoomListControls.h"

#include "engine/platform/Localization.h"
#include "lobby/Games.h"
#include "lobby/join/SitInDialogController.h"

namespace Nimbra {

using MainClient::RoomScrollerController2;

void RefreshButtonController::Construct(const MainClient::UserSession& userSession, RoomScrollerController2& rooms) {
    userSession.OnSessionInitialized.Subscribe(*this, [this, &rooms] {
        _buttonRefresh.OnClick.Subscribe(*this, [&rooms] { rooms.ReloadRoomListFromMaster(); });
    });
}

void Admin::TopBarGamesViewController::Construct(RoomScrollerController2& rooms, GameType chosen) {
    using enum GameType;
    constexpr std::array tabGames{Poker, CapsaPlayer, CapsaDealer, DominoPlayer, DominoDealer, BigTwo, Ceme, CemeAdu};
    for (const GameType game : tabGames)
        AddTab(_tabs.emplace_back(*this, "Button_" + MainClient::GameName(game)), game, rooms);

    const MainClient::GameInfo* info = MainClient::FindGame(chosen);
    // A game that FindGame does not know counts as having a tab, which ends the method before info
    // is used. Poker is among the eight and needs no extra tab; Baccarat is not, so it gets one if
    // FindGame knows it.
    const bool hasTab = !info || std::ranges::find(tabGames, chosen) != tabGames.end();
    _chosenGameTab.SetShown(!hasTab);
    if (hasTab)
        return;
    _chosenGameTab.Set("game", QString(info->Name));
    const auto showTitle = [this, info] { _chosenGameTab.SetText(Tr(info->TitleKey)); };
    Localization::Instance().OnLanguageChanged.Subscribe(*this, showTitle);
    // Called once by hand, as the event reports later changes of language and the tab needs a
    // title now.
    showTitle();
    AddTab(_chosenGameTab, chosen, rooms);
}

// The second handler keeps a reference to its button, so the tabs live in a deque, where adding
// another does not move them.
void Admin::TopBarGamesViewController::AddTab(Button& tab, GameType game, RoomScrollerController2& rooms) {
    tab.OnClick.Subscribe(*this, [&rooms, game] { rooms.ReloadRoomListFromMaster(game); });
    rooms.CurrentGameType().Subscribe(*this, [&tab, game](GameType shown) { tab.Set("highlighted", shown == game); });
}

namespace MainClient {

void PlayNowButtonController::Construct(SitInDialogController& sitInDialogController,
                                        const RoomScrollerController2& rooms) {
    // A choice opens the buy-in dialog, or the notice of too few chips, and the list closes behind it.
    const auto entries = [this, &sitInDialogController, &rooms] {
        // The levels are built from RoomSettings at each call, and each handler holds its own copy
        // of the room, so it does not depend on rooms that are loaded later.
        std::vector<Entry> levels;
        for (const RoomModel2& room : rooms.RoomSettings()) {
            levels.push_back({room.DropDownTexts(), [this, &sitInDialogController, room] {
                                  HidePlayNowDropdown();
                                  sitInDialogController.Show2(room);
                              }});
        }
        return levels;
    };
    SetSource({.Game = [&rooms] { return rooms.CurrentGameType().Get(); }, .Entries = entries});

    // A dealer's queue, or the master's offer of a dealer's seat, closes it too.
    rooms.WaitingLists().OnShown.Subscribe(*this, [this] { HidePlayNowDropdown(); });
    rooms.OnStartFilterRoomViewByRank.Subscribe(*this, [this] {
        SetButtonShown(false);
        HidePlayNowDropdown();
    });
    rooms.OnDoneFilterRoomViewByRank.Subscribe(
        *this, [this, &rooms] { SetButtonShown(rooms.CurrentGameType().Get() != GameType::PrivatePoker); });
}

void TableDetailsController::HandleGetRoomSittingPlayerList(ResponseStatus status, const IncommingMessage& res) {
    // Cleared before the status is checked, so that a failed reply leaves no names from an earlier
    // one.
    _rows.DespawnAll();
    if (status != ResponseStatus::Success)
        return;
    for (const auto& [seat, name] : res.Read<RoomSittingPlayerListPacket>().SeatPlayerName)
        Label(*_rows.Spawn(_playerListParent), ".").SetText(name);
}

} // namespace MainClient
} // namespace Nimbra
