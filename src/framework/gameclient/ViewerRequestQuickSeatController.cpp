/*
 * Fills the quick-seat list from the welcome that the game server sends. `Construct` only
 * subscribes; when the welcome arrives, `HandleJoined` turns its offers into entries, and choosing
 * an entry opens the buy-in dialog with that offer's limits.
 */
#include "framework/gameclient/ViewerRequestQuickSeatController.h"

#include "framework/gameclient/ConnectionToGameServer.h"

namespace Nimbra {

void ViewerRequestQuickSeatController::Construct(Tarn::GameClient::ConnectionToGameServer& connectionToGameServer,
                                                 ISitInDialogController& sitInDialogController) {
    // Must run before the welcome is raised, or the list stays unfilled. The dialog is held by
    // reference and has to outlive the entries.
    connectionToGameServer.OnJoinedGameServer.Subscribe(
        *this, [this, &dialog = sitInDialogController](const JoinedGameServerPacket& welcome) {
            HandleJoined(welcome, dialog);
        });
}

std::optional<GameType> ViewerRequestQuickSeatController::FlagsOf(GameType game) const {
    // A game outside these four is guarded by its own flags.
    switch (game) {
    case GameType::CapsaPlayer:
    case GameType::CapsaDealer:
    case GameType::Baccarat:
    case GameType::BaccaratDealer: return std::nullopt;
    default: return game;
    }
}

void ViewerRequestQuickSeatController::HandleJoined(const JoinedGameServerPacket& welcome,
                                                    ISitInDialogController& dialog) {
    std::vector<Entry> entries;
    for (const QuickSeatSetting& offer : welcome.QuickSeatSettings) {
        const SitInSetting setting{.RoomSettingId = offer.Id,
                                   .MinimumAmount = offer.MinimumSitIn,
                                   .MaximumAmount = offer.MaximumSitIn,
                                   .DealerMinimumAmount = offer.DealerMinimumSitIn,
                                   .DisplayTexts = QStringList(offer.Texts.begin(), offer.Texts.end())};
        // The setting is copied into the callback because it is local to this turn of the loop,
        // while the choice comes later.
        entries.push_back({setting.DisplayTexts, [&dialog, setting] { dialog.Show(setting); }});
    }
    // The game and the entries are captured by value, as `welcome` is only borrowed for this call.
    // `FlagRule` goes through `this`, so a table's override of `FlagsOf` takes effect.
    SetSource({.Game = [game = welcome.GameType] { return game; },
               .Entries = [entries] { return entries; },
               .FlagRule = [this](GameType game) { return FlagsOf(game); }});
    SetButtonShown(welcome.GameType != GameType::PrivatePoker);
}

} // namespace Nimbra
