#pragma once

#include "engine/core/Reactive.h"
#include "framework/net/ForwardingPeer.h"
#include "framework/packets/ValuePackets.h"

namespace Nimbra {
class IScenes;
}

namespace Nimbra::MainClient {

using Tarn::Networking::IncommingMessage;
using Tarn::Networking::IPeer;
using Tarn::Networking::ResponseStatus;

class GeneralDialogController;

/// Why the lobby itself closes its session.
namespace DisconnectReason {
inline constexpr auto LogOut = "LogOut";
inline constexpr auto BackButton = "DisconnectFromLobby"; ///< The only one that shows no dialog.
} // namespace DisconnectReason

/// The master's pushes about the account. Of the three wallets, only the chosen currency server's is raised.
struct IMessageHandler {
    Event<Decimal> OnUpdateMoney;
    Event<Decimal> OnUpdateCasualMoney;
    Event<Decimal> OnUpdateUsdMoney;
    Event<std::int32_t> OnGetDailyBonus;
    Event<LongPacket> UpdateProgressiveJackpotAmount;
    Event<LongPacket> UpdateProgressiveJackpotAmountUsd;
};

/// One lobby visit's session with the master. Every send and subscription of the lobby goes through it.
class UserSession final : public Tarn::Networking::ForwardingPeer, public IMessageHandler, public Scope {
public:
    UserSession(GeneralDialogController& generalDialog, IScenes& scenes);

    void Initialize(IPeer& connectionToMasterPeer, std::int32_t userId, const QString& userName,
                    const QString& profilePictureUrl);
    [[nodiscard]] const Reactive<QString>& ProfilePictureUrl() const { return _profilePicutreUrl; }

    Event<> OnSessionInitialized;
    std::int32_t UserId = 0;
    QString UserName;

private:
    void HandlePush(const IncommingMessage& message);
    void EndSession(const QString& key);

    GeneralDialogController& _generalDialog;
    IScenes& _scenes;
    Reactive<QString> _profilePicutreUrl;
};

} // namespace Nimbra::MainClient
