#include "framework/packets/Constance.h"

#include "engine/platform/Settings.h"
#include "framework/packets/MasterPackets.h"

#include <algorithm>

namespace Nimbra::Constance {
namespace {

/// Ties a game to its two flags and to its place in the master's pushes.
struct GameFlags {
    GameType Game;
    std::int32_t* Playable;
    std::int32_t* Closed;
    std::int32_t PromotionGamesPacket::*Pushed;
};

constexpr GameFlags Games[] = {
    {GameType::Poker, &texasPokerPlayable, &texasPokerClosed, &PromotionGamesPacket::texasPoker},
    {GameType::OmahaPoker, &omahaPokerPlayable, &omahaPokerClosed, &PromotionGamesPacket::omahaPoker},
    {GameType::DominoPlayer, &dominoPlayerPlayable, &dominoPlayerClosed, &PromotionGamesPacket::dominoPlayer},
    {GameType::DominoDealer, &cemeKelilingPlayable, &cemeKelilingClosed, &PromotionGamesPacket::cemeKeliling},
    {GameType::CapsaPlayer, &capsaPlayerPlayable, &capsaPlayerClosed, &PromotionGamesPacket::capsaPlayer},
    {GameType::CapsaDealer, &capsaDealerPlayable, &capsaDealerClosed, &PromotionGamesPacket::capsaDealer},
    {GameType::BigTwo, &bigTwoPlayable, &bigTwoClosed, &PromotionGamesPacket::bigTwo},
    {GameType::BaccaratDealer, &baccaratDealerPlayable, &baccaratDealerClosed, &PromotionGamesPacket::baccaratDealer},
    {GameType::Baccarat, &baccaratPlayable, &baccaratClosed, &PromotionGamesPacket::baccarat},
    {GameType::Ceme, &cemePlayable, &cemeClosed, &PromotionGamesPacket::ceme},
    {GameType::BandarSakong, &bandarSakongPlayable, &bandarSakongClosed, &PromotionGamesPacket::bandarSakong},
    {GameType::SuperTen, &superTenPlayable, &superTenClosed, &PromotionGamesPacket::superTen},
    {GameType::PokerDealer, &pokerDealerPlayable, &pokerDealerClosed, &PromotionGamesPacket::pokerDealer},
    {GameType::CemeAdu, &cemeAduPlayable, &cemeAduClosed, &PromotionGamesPacket::cemeAdu},
    {GameType::ThreeCardPokerDealer, &threeCardPokerDealerPlayable, &threeCardPokerDealerClosed,
     &PromotionGamesPacket::threeCardPokerDealer},
    {GameType::ThreeCardPokerPlayer, &threeCardPokerPlayerPlayable, &threeCardPokerPlayerClosed,
     &PromotionGamesPacket::threeCardPokerPlayer},
};

} // namespace

QString Ip = Settings::Current().MasterHost;
bool Secure = Settings::Current().MasterSecure;

QString PelloryScriptEndpoint() {
    return Settings::Current().PortalUrl + Settings::Current().PortalScriptPath;
}

QString PelloryProfilePicture() {
    return Settings::Current().PortalUrl + "/GDZXC";
}

QString PelloryRegister() {
    return Settings::Current().PortalUrl + "/register";
}

QString ProfilePictureUrlPrefix() {
    return Settings::Current().PortalUrl + "/avatar/";
}

bool IsClosed(GameType game) {
    return std::ranges::any_of(Games, [&](const GameFlags& row) { return row.Game == game && *row.Closed == 1; });
}

bool IsUnderPromotion(GameType game) {
    return std::ranges::any_of(Games, [&](const GameFlags& row) { return row.Game == game && *row.Playable == 0; });
}

void SetClosedFlags(const PromotionGamesPacket& flags) {
    for (const GameFlags& row : Games)
        *row.Closed = flags.*row.Pushed;
}

void SetPlayableFlags(const PromotionGamesPacket& flags) {
    for (const GameFlags& row : Games)
        *row.Playable = flags.*row.Pushed;
}

void Reset() {
    Ip = Settings::Current().MasterHost;
    Secure = Settings::Current().MasterSecure;
    IpAddress.clear();
    isViewer = false;
    for (const GameFlags& row : Games) {
        *row.Playable = 1;
        *row.Closed = 0;
    }
}

} // namespace Nimbra::Constance
