#pragma once

#include "framework/packets/GameType.h"

#include <QString>

namespace Nimbra {

struct PromotionGamesPacket;

/// What the process knows of the site. It outlives every scene.
namespace Constance {

/// The host of the master and of every game server, and whether they speak TLS. Both start as the settings give them,
/// and a login reply may replace them.
extern QString Ip;
extern bool Secure;
inline constexpr std::uint16_t Port = 8443;

/// The player's public address, as the login scene learnt it.
inline QString IpAddress;
/// Whether the next table is entered as a viewer.
inline bool isViewer = false;

inline constexpr bool IsGlobal = true;
inline constexpr auto RobotDefaultCurrencyCode = "IDR";

/// Addresses on the portal: of the forms, the picture lookup, the registration page and the avatars.
QString PelloryScriptEndpoint();
QString PelloryProfilePicture();
QString PelloryRegister();
QString ProfilePictureUrlPrefix();

/// Play-now asks in this order. A game without flags, such as private poker, is neither.
bool IsClosed(GameType game);
bool IsUnderPromotion(GameType game);
/// Take the flags from the master's SendClosedGames and SendPromotionGames.
void SetClosedFlags(const PromotionGamesPacket& flags);
void SetPlayableFlags(const PromotionGamesPacket& flags);

/// Puts every value back to how it starts under the current settings.
void Reset();

// Exactly 0 means that the game is under promotion.
inline std::int32_t texasPokerPlayable = 1;
inline std::int32_t omahaPokerPlayable = 1;
inline std::int32_t dominoPlayerPlayable = 1;
inline std::int32_t cemeKelilingPlayable = 1;
inline std::int32_t capsaPlayerPlayable = 1;
inline std::int32_t capsaDealerPlayable = 1;
inline std::int32_t bigTwoPlayable = 1;
inline std::int32_t baccaratDealerPlayable = 1;
inline std::int32_t baccaratPlayable = 1;
inline std::int32_t cemePlayable = 1;
inline std::int32_t bandarSakongPlayable = 1;
inline std::int32_t superTenPlayable = 1;
inline std::int32_t pokerDealerPlayable = 1;
inline std::int32_t cemeAduPlayable = 1;
inline std::int32_t threeCardPokerDealerPlayable = 1;
inline std::int32_t threeCardPokerPlayerPlayable = 1;

// Exactly 1 means that the game is closed.
inline std::int32_t texasPokerClosed = 0;
inline std::int32_t omahaPokerClosed = 0;
inline std::int32_t dominoPlayerClosed = 0;
inline std::int32_t cemeKelilingClosed = 0;
inline std::int32_t capsaPlayerClosed = 0;
inline std::int32_t capsaDealerClosed = 0;
inline std::int32_t bigTwoClosed = 0;
inline std::int32_t baccaratDealerClosed = 0;
inline std::int32_t baccaratClosed = 0;
inline std::int32_t cemeClosed = 0;
inline std::int32_t bandarSakongClosed = 0;
inline std::int32_t superTenClosed = 0;
inline std::int32_t pokerDealerClosed = 0;
inline std::int32_t cemeAduClosed = 0;
inline std::int32_t threeCardPokerDealerClosed = 0;
inline std::int32_t threeCardPokerPlayerClosed = 0;

} // namespace Constance
} // namespace Nimbra
