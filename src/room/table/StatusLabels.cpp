/*
 * Small displays that follow the room's events: a loading cover, notices, the round number, the
 * room's details and the background. Each subscribes in Construct and from then on changes only in
 * its handlers. Most keep no state; the next-round notice has to remember whether a round was
 * under way.
 */
#include "room/table/StatusLabels.h"

#include "engine/core/Log.h"
#include "framework/SharedState.h"
#include "framework/ui/Art.h"
#include "framework/ui/Extensions.h"

namespace Nimbra::Room::Client {

using Nimbra::Extensions::ToStringWithCommas;

void LoadingController::Construct(const RoomClient& client) {
    Show();
    client.OnValidatedByServer.Subscribe(*this, [this] { Hide(); });
}

void MinimumPlayerController::Construct(const RoomClient& client, bool logsSeatCount) {
    constexpr int EnoughPlayers = 3;
    // Counts afresh at every seat change: with 2 seats taken the notice shows, with 3 it hides.
    // Nothing is checked before the first such event.
    const auto check = [this, &client] { SetShown(client.Seats.TakenCount() < EnoughPlayers); };
    client.WhenSeatIsTaken(*this, [check, logsSeatCount, &client] {
        if (logsSeatCount)
            Log::Line(QString::number(client.Seats.TakenCount()));
        check();
    });
    client.PlayerLeaveSeat.Subscribe(*this, check);
}

void GameIdViewController::Construct(const RoomClient& client) {
    client.RoundStarted.Subscribe(*this, &GameIdViewController::SetGameId);
    client.RoundResumed.Subscribe(*this, &GameIdViewController::SetGameId);
    client.GameEndCleanUp.Subscribe(*this, [this] { _text.SetText({}); });
}

void GameIdViewController::SetGameId(int gameId) {
    _text.SetText(Tr("^game_id") + QString::number(gameId));
}

void RoomInformationController::Construct(const RoomClient& client) {
    _text.SetText({});
    client.OnValidatedByServer.Subscribe(*this, &RoomInformationController::ShowRoom);
}

void RoomInformationController::ShowRoom(const RoomInfo& room) {
    // Reads like "Name - 1,000:5,000 / 50": the lowest and highest buy-in, then the blind.
    _text.SetText(room.RoomName + " - " + ToStringWithCommas(room.MinimumBuyIn) + ':' +
                  ToStringWithCommas(room.MaximumBuyIn) + " / " + ToStringWithCommas(room.Blind));
    if (!room.Casual)
        _tableCommission.Show();
}

void WaitingForNextRoundController::Construct(const RoomClient& client) {
    Hide();
    // Only a resumed round sets the flag, so sitting down after watching a round start brings up
    // no notice. The flag holds until the round is void.
    client.RoundResumed.Subscribe(*this, [this] { _gameSessionOnGoing = true; });
    client.WhenYouSit(*this, [this] {
        if (_gameSessionOnGoing)
            Show();
    });
    // A player who is part of the resumed round has nothing to wait for.
    client.YouResumeRound.Subscribe(*this, [this] { Hide(); });
    client.WhenRoundIsVoid(*this, [this] {
        _gameSessionOnGoing = false;
        Hide();
    });
}

void BackgroundImageController::Construct() {
    // The name comes from state shared with the lobby, not from a room client, so no client is
    // passed in.
    MergedClient::ServerSelection::agentName.Subscribe(*this, &BackgroundImageController::Apply);
}

void BackgroundImageController::Apply(const QString& agentName) {
    // One comparison settles both the filter and the background; the logo is looked up by the name
    // itself.
    const bool isCasual = agentName == CurrencyServer::Casual;
    _casualFilter.SetShown(isCasual);
    _logo.SetSprite(Art::Logo(agentName));
    _background.SetSprite(isCasual ? "rooms/wine" : "rooms/midnight");
}

} // namespace Nimbra::Room::Client
