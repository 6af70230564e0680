#pragma once

#include "framework/packets/GameType.h"
#include "framework/packets/OpCodes.h"

#include <QString>

#include <optional>
#include <span>

namespace Nimbra::MainClient {

/// What the selection screen and the lobby know of one game.
struct GameInfo {
    GameType Type;
    /// As the log writes it. It also names the game's poster.
    const char* Name;
    const char* TitleKey;
    /// Null for the poker tables, whose scene is a setting.
    const char* Scene;
    /// 4 from Regular to Platinum, 3 from Small to Large, or none.
    int RankCount;
    /// The push that carries its dealer waiting list, if it has one.
    std::optional<MasterToMainClient> WaitingListPush;
    /// Where the title alone would not tell it from another game in the carousel.
    const char* CardKey = nullptr;
    bool DisableOnInternationalPlay = false;

    [[nodiscard]] QString Poster() const { return QStringLiteral("games/") + Name; }
    [[nodiscard]] QString CardTitle() const;
    [[nodiscard]] QString SceneName() const;
};

/// The seventeen games that have a table, in the carousel's order.
std::span<const GameInfo> Games();
/// Null for a game that has no table.
const GameInfo* FindGame(GameType type);
/// For the log.
QString GameName(GameType type);

/// Hold'em, Omaha and private poker.
bool IsPoker(GameType type);

} // namespace Nimbra::MainClient
