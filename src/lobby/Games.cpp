/*
 * Keeps one constant table of games and answers questions about it. FindGame searches the table by
 * type, GameName builds on that lookup, and the GameInfo members choose a fallback where a row
 * leaves a pointer null. Rows are filled by position, so a row that sets a late field has to spell
 * out the ones before it, as PrivatePoker does.
 */
#include "lobby/Games.h"

#include "engine/platform/Localization.h"
#include "engine/platform/Settings.h"
#include "framework/SceneNames.h"

namespace Nimbra::MainClient {
namespace {

using enum GameType;
using Push = MasterToMainClient;
namespace Scene = SceneNames;

// The fourth stands in the middle when the carousel opens.
constexpr GameInfo AllGames[] = {
    {BigTwo, "BigTwo", "^big_two", Scene::BigTwo, 3},
    {Baccarat, "Baccarat", "^bandar_baccarat", Scene::Baccarat, 4},
    {DominoPlayer, "DominoPlayer", "^domino_qq", Scene::DominoPlayer, 3},
    {Poker, "Poker", "^texas_poker", nullptr, 4},
    {CapsaPlayer, "CapsaPlayer", "^capsa_susun", Scene::Capsa, 3},
    {OmahaPoker, "OmahaPoker", "^omaha_poker", nullptr, 4},
    {Ceme, "Ceme", "^bandar_ceme", Scene::Ceme, 3, Push::UpdateCemeWaitingList},
    {DominoDealer, "DominoDealer", "^ceme_keliling", Scene::DominoDealer, 3},
    {CemeAdu, "CemeAdu", "^adu", Scene::CemeAdu, 3},
    {CapsaDealer, "CapsaDealer", "^bandar_capsa", Scene::Capsa, 3, Push::UpdateCapsaWaitingList},
    {SuperTen, "SuperTen", "^super_ten", Scene::SuperTen, 3},
    {BandarSakong, "BandarSakong", "^sakong", Scene::BandarSakong, 3, Push::UpdateBandarSakongWaitingList},
    {ThreeCardPokerPlayer, "ThreeCardPokerPlayer", "^3c_poker_player", Scene::ThreeCardPokerPlayer, 3},
    {ThreeCardPokerDealer, "ThreeCardPokerDealer", "^3c_poker_dealer", Scene::ThreeCardPokerDealer, 3,
     Push::UpdateThreeCardPokerWaitingList},
    {PokerDealer, "PokerDealer", "^poker_dealer", Scene::PokerDealer, 4, Push::UpdatePokerDealerWaitingList},
    {PrivatePoker, "PrivatePoker", "^private_poker", nullptr, 0, std::nullopt, nullptr, true},
    {BaccaratDealer, "BaccaratDealer", "^bandar_baccarat", Scene::BaccaratDealer, 4, Push::UpdateBaccaratWaitingList,
     "^baccarat_with_banker"},
};

} // namespace

// Baccarat and BaccaratDealer share the title key "^bandar_baccarat", so the second has a card key
// to be told apart by. Rows without one show their title.
QString GameInfo::CardTitle() const {
    return Tr(CardKey ? CardKey : TitleKey);
}

// The setting is read on each call, so the scene of a row with a null Scene follows whatever the
// settings hold at that moment.
QString GameInfo::SceneName() const {
    return Scene ? Scene : Settings::Current().PokerScene;
}

std::span<const GameInfo> Games() {
    return AllGames;
}

// The result points into the constant table, so it stays valid for the whole run and is not the
// caller's to free.
const GameInfo* FindGame(GameType type) {
    const auto* found = std::ranges::find(AllGames, type, &GameInfo::Type);
    return found == std::end(AllGames) ? nullptr : found;
}

// A type without a row is written as its enum number, so a log line can still be told apart.
QString GameName(GameType type) {
    const GameInfo* game = FindGame(type);
    return game ? game->Name : QString::number(static_cast<int>(type));
}

// PokerDealer is not counted here, so BuyInStepsOf gives it the steps of the other games.
bool IsPoker(GameType type) {
    return type == Poker || type == OmahaPoker || type == PrivatePoker;
}

} // namespace Nimbra::MainClient
