#pragma once

#include "framework/gameclient/SitInSetting.h"
#include "framework/ui/PlayNowDropdown.h"

namespace Nimbra {

struct JoinedGameServerPacket;

namespace Tarn::GameClient {
class ConnectionToGameServer;
}

/// Offers a viewer the quick-seat settings of the game server's welcome, and hands the chosen one to the game's
/// buy-in dialog. Its look is PlayNow.qml. The button appears when the table is joined, but not at a private one.
class ViewerRequestQuickSeatController : public PlayNowDropdown {
public:
    using PlayNowDropdown::PlayNowDropdown;

    void Construct(Tarn::GameClient::ConnectionToGameServer& connectionToGameServer,
                   ISitInDialogController& sitInDialogController);

protected:
    /// Whose closed and promotion flags guard the list at a table of `game`, if anyone's.
    /// The Capsa and Baccarat games have none here; their tables override this with rules of their own.
    virtual std::optional<GameType> FlagsOf(GameType game) const;

private:
    void HandleJoined(const JoinedGameServerPacket& welcome, ISitInDialogController& dialog);
};

} // namespace Nimbra
