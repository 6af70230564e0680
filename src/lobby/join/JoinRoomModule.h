#pragma once

#include "engine/platform/Platform.h"
#include "engine/scene/Node.h"
#include "framework/packets/GameType.h"
#include "lobby/session/Config.h"
#include "lobby/session/UserSession.h"

namespace Nimbra::MainClient {

/// The lobby's one way into a table.
class IJoinRoomModule {
public:
    virtual ~IJoinRoomModule() = default;

    virtual void AttemptJoinRoom(GameType gameType, std::int32_t serverProcessId) = 0;
    virtual void RequestQuickSeat(GameType gameType, std::int32_t settingId, const Decimal& sitInAmount,
                                  bool capsaDealerSitAsDealer, bool fastRoom) = 0;
    virtual void RequestViewTable(GameType gameType, std::int32_t serverProcessId) = 0;
};

/// Asks the master for a room ticket, and opens the game's scene with it. A failure ends in the general dialog.
class MergedJoinRoomModule final : public IJoinRoomModule {
public:
    /// `joiningIndicator` is shown while a request is under way.
    MergedJoinRoomModule(UserSession& userSession, GeneralDialogController& generalDialog, Node joiningIndicator,
                         IScenes& scenes, IToast& toast);

    void AttemptJoinRoom(GameType gameType, std::int32_t serverProcessId) override;
    void RequestQuickSeat(GameType gameType, std::int32_t settingId, const Decimal& sitInAmount,
                          bool capsaDealerSitAsDealer, bool fastRoom) override;
    void RequestViewTable(GameType gameType, std::int32_t serverProcessId) override;

    /// Takes the dealer's seat that a waiting list has produced. `msg` is its ticket.
    void JoinSuccess(const QString& msg, GameType gameType);
    /// Empty for a game that has no table.
    [[nodiscard]] static std::optional<QString> GetSceneNameOfGameType(GameType gameType);

private:
    void Enter(const QString& ticket, GameType gameType, bool isViewer);
    void StayWith(const QString& message);

    UserSession& _userSession;
    GeneralDialogController& _generalDialog;
    Node _dialogJoiningRoom;
    IScenes& _scenes;
    IToast& _toast;
    bool _isLeaving = false;
};

/// The same requests for a lobby in a browser, which has pages for five games and tells failures in toasts.
class WebBrowserJoinRoomModule final : public IJoinRoomModule {
public:
    WebBrowserJoinRoomModule(UserSession& userSession, const IConfig& config, IToast& toast)
        : _userSession(userSession), _config(config), _toast(toast) {}

    void AttemptJoinRoom(GameType gameType, std::int32_t serverProcessId) override;
    void RequestQuickSeat(GameType gameType, std::int32_t settingId, const Decimal& sitInAmount,
                          bool capsaDealerSitAsDealer, bool fastRoom) override;
    void RequestViewTable(GameType gameType, std::int32_t serverProcessId) override;

    /// The page of the table that was granted last. It holds the ticket, so it is never logged.
    QString GamePageUrl;

private:
    [[nodiscard]] std::optional<QString> GamePathOf(GameType gameType) const;
    void Request(GameType gameType, Tarn::Networking::AnyOpCode opCode, Tarn::Networking::Payload payload);

    UserSession& _userSession;
    const IConfig& _config;
    IToast& _toast;
};

} // namespace Nimbra::MainClient
