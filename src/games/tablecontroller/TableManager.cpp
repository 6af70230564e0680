/*
 * Keeps a table running between messages: it polls the server for the wallet and the name, and
 * brings the screen in line with the state at the end of a frame. Message handlers write the
 * state, and `Redraw` derives the seats, the bar and the buttons from it. `JoinRound` and
 * `StartNewGame` bracket the player's round, and move `isPlaying` and the reconnection flag
 * together.
 */
#include "games/tablecontroller/TableManager.h"

#include "framework/SharedState.h"
#include "framework/gameclient/GameClientEntry.h"
#include "games/tablecontroller/TableClient.h"

namespace Nimbra::TableController {
namespace {

using Tarn::GameClient::GameClientEntry;

constexpr Seconds PollInterval = 1s;

} // namespace

TableManager::TableManager(Component& scene, Platform& platform, const TableTraits& traits)
    : Component(scene, "."), Traits(traits), Services(platform) {
    _buyBackStandUpButton.OnClick.Subscribe(*this, [this] { StandUp(false); });
}

void TableManager::OnStart() {
    if (Traits.DressesForCurrencyServer)
        _background.DressFor(MergedClient::ServerSelection::agentName.Get());
    // The id and the token are read at each request, so the polls pick up what the welcome stored
    // later.
    Poll([this] { server->CheckMoney(userId, token); });
    Poll([this] { server->CheckUsername(userId); });
    LoadingBackground();
    // With 7 stored, a count of 7 skips the frame, and 8 is stored and redraws. Storing comes
    // first, so a redraw that throws is not repeated until the next stir.
    GetClock().OnFrameEnd.Subscribe(*this, [this] {
        // Only a message, a tap or a timer changes what the seats and the bar show.
        if (const std::uint64_t stirs = GetClock().Stirs(); std::exchange(_redrawnAt, stirs) != stirs)
            Log::Catching([this] { Redraw(); });
    });
}

Routine TableManager::Poll(std::function<void()> request) {
    while (true) {
        co_await Wait(PollInterval);
        if (userId > 0 && !token.isEmpty())
            request();
    }
}

Routine TableManager::LoadingBackground() {
    co_await WaitUntil([this] { return !username.isEmpty(); });
    _loadingBackground.Hide();
}

void TableManager::EnterRoom(RoomRules rules) {
    Room = std::move(rules);
    Bar.ShowRoom();
    SeatAt(0).SetDealerSeat();
}

// A game without a phone scene loads any scene it is given.
void TableManager::LeaveFor(const QString& scene) {
    if (!Traits.PhoneScene || Services.Scenes.ActiveSceneName() == Traits.PhoneScene)
        Services.Scenes.Load(scene);
}

void TableManager::Redraw() {
    for (SeatView* seat : _seats)
        seat->Redraw();
    Bar.Redraw();
    UpdateButtons();
    if (Traits.HasTopUp)
        UpdateTopUpButton();
}

void TableManager::UpdateButtons() {
    Bar.toLobbyButton.SetShown(!Bar.standUpButton.IsShown() && !isPlaying);
    Bar.standUpButton.SetShown(CanStandUp());
}

// Runs after `UpdateButtons`, whose buttons it reads. With a minimum of 100, a wallet of 100 hides
// the button; a wallet of 101 shows it if the seat holds 100, and changes nothing if the seat
// holds 60.
void TableManager::UpdateTopUpButton() {
    const bool isBetweenRounds = Bar.standUpButton.IsShown() || Bar.toLobbyButton.IsShown();
    if (!isBetweenRounds || !isSitting || !MySeat() || money <= MinimumSitInMoney(MySeatNumber())) {
        Bar.topUpButton.Hide();
        TopUp.Hide();
    } else if (MySeatHoldsMinimum()) {
        Bar.topUpButton.Show();
    }
}

void TableManager::JoinRound() {
    isPlaying = true;
    GameClientEntry::reconnectable = true;
}

void TableManager::ClearSubmittedMarks() {
    for (SeatView* seat : _seats)
        seat->submittedCards = false;
}

void TableManager::StartNewGame() {
    preStartGame = false;
    isOnGame = false;
    isPlaying = false;
    GameClientEntry::reconnectable = false;
    for (SeatView* seat : _seats)
        seat->Restart();
}

} // namespace Nimbra::TableController
