/*
 * Holds the account data of a lobby visit and sorts the master's pushes into typed events. The
 * constructor subscribes the handler, and Initialize later supplies the peer whose messages reach
 * it. Pushes that end the session open a dialog whose OK button loads the login scene.
 */
#include "lobby/session/UserSession.h"

#include "framework/SceneNames.h"
#include "framework/SharedState.h"
#include "framework/packets/OpCodes.h"
#include "lobby/widgets/LobbyWidgets.h"

namespace Nimbra::MainClient {
namespace {

template <class T>
void Forward(const IncommingMessage& message, Event<T>& event) {
    // With no listener the payload is not decoded at all, and the push is dropped rather than kept
    // for a later subscriber.
    if (event.HasSubscribers())
        event.Raise(message.Read<T>());
}

void ForwardOn(const char* agentName, const IncommingMessage& message, Event<Decimal>& event) {
    // Compares with the server chosen at the time of the push, so a balance for another wallet is
    // ignored, not stored.
    if (MergedClient::ServerSelection::agentName.Get() == agentName)
        Forward(message, event);
}

} // namespace

UserSession::UserSession(GeneralDialogController& generalDialog, IScenes& scenes)
    : _generalDialog(generalDialog), _scenes(scenes) {
    OnMessageReceived.Subscribe(*this, &UserSession::HandlePush);
}

void UserSession::Initialize(IPeer& connectionToMasterPeer, std::int32_t userId, const QString& userName,
                             const QString& profilePictureUrl) {
    // The user's data is set before the peer is taken and before the event is raised, so listeners
    // of OnSessionInitialized can read the data and send at once.
    UserId = userId;
    UserName = userName;
    _profilePicutreUrl.Set(profilePictureUrl);
    HandlePeer(connectionToMasterPeer);
    OnSessionInitialized.Raise();
}

void UserSession::HandlePush(const IncommingMessage& message) {
    using Op = MasterToMainClient;
    switch (message.Op<Op>()) {
    case Op::UpdateProgressiveJackpotAmount: return Forward(message, UpdateProgressiveJackpotAmount);
    case Op::UpdateProgressiveJackpotAmountUsd: return Forward(message, UpdateProgressiveJackpotAmountUsd);
    case Op::UpdateMoney: return ForwardOn(CurrencyServer::Global, message, OnUpdateMoney);
    case Op::UpdateCasualMoney: return ForwardOn(CurrencyServer::Casual, message, OnUpdateCasualMoney);
    case Op::UpdateUsdMoney: return ForwardOn(CurrencyServer::Usd, message, OnUpdateUsdMoney);
    case Op::UpdateProfilePicture: return _profilePicutreUrl.Set(message.AsString());
    case Op::GetDailyLogin: return Forward(message, OnGetDailyBonus);
    case Op::Maintenance: return EndSession("^server_maintenance");
    case Op::LogOut: return EndSession("^successfully_log_out");
    case Op::AFK: return EndSession("^inactive_too_long");
    case Op::MultipleLogin: return EndSession("^multiple_login");
    default: return; // The room list takes the rest.
    }
}

void UserSession::EndSession(const QString& key) {
    // Captures the scenes rather than this, so the button's action does not need the session to be
    // alive when it is clicked.
    _generalDialog.ShowDialog(Tr(key), [&scenes = _scenes] { scenes.LoadInBackground(SceneNames::Login); });
}

} // namespace Nimbra::MainClient
