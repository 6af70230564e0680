#pragma once

#include "engine/core/Decimal.h"
#include "engine/core/Reactive.h"
#include "framework/packets/GameType.h"

// What the login, selection and lobby scenes leave for the scenes that follow them. It lives as long as the process.

namespace Nimbra {

/// The names of the currency servers, which the wire calls agents.
namespace CurrencyServer {
inline constexpr auto Global = "global";
inline constexpr auto Casual = "casual";
inline constexpr auto Usd = "usd"; ///< The only one whose amounts are shown with decimals.
} // namespace CurrencyServer

namespace MergedClient {

/// Who is signed in. The first values are placeholders that no server accepts.
struct UserIdentity {
    static inline std::int32_t UserId = 0;
    static inline QString PlayerId = "DUMMY3";
    static inline QString VendorId = "QUENLYRO";
    static inline QString Token = "logged_out";
    static inline Decimal Money;
    static inline QString Username;
    static inline QString Avatar;
    static inline QString Currency = "IDR";

    /// Forgets everything but the currency.
    static void SignOut();
};

/// The choices of the lobby's ServerSelectionController, kept here because the tables read them too.
struct ServerSelection {
    /// The chosen currency server.
    static inline Reactive<QString> agentName{CurrencyServer::Global};
    /// Whether the selection scene opens on the servers rather than on the games.
    static inline bool showServerSelection = true;
};

} // namespace MergedClient

namespace MainClient {

struct SceneParams {
    /// The game chosen in the selection scene.
    static inline Nimbra::GameType GameType = Nimbra::GameType::Poker;
};

} // namespace MainClient
} // namespace Nimbra
