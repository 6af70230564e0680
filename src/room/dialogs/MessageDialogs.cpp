/*
 * Turns the server's refusals and session events into messages on one dialog, and runs a separate
 * countdown prompt for idle players. Ordinary messages are shown only while the dialog is free,
 * whereas the end of a session bypasses that check. The prompt hands its timeout over to the
 * message dialog, whose OK button then leads to the lobby. Construct must run first, since the OK
 * actions use the scenes it stores.
 */
#include "room/dialogs/MessageDialogs.h"

#include "engine/platform/Localization.h"
#include "framework/SceneNames.h"
#include "framework/ui/Countdown.h"

namespace Nimbra::Room::Client {
namespace {

constexpr int StaySeconds = 20;
/// The dialog waits this much longer for the server's verdict.
constexpr Seconds StayGrace = 5s;

} // namespace

void GeneralDialogController::Construct(const RoomClient& client, IScenes& scenes) {
    _scenes = &scenes;
    client.SessionEnded.Subscribe(*this, [this] { EndSession("^disconnected_from_server"); });
    client.SessionMaintenance.Subscribe(*this, [this] { EndSession("^server_maintenance"); });
    client.SessionAfk.Subscribe(*this, [this] { EndSession("^inactive_too_long"); });
    client.SessionLogOut.Subscribe(*this, [this] { EndSession("^successfully_log_out"); });
    client.SessionMultipleLogin.Subscribe(*this, [this] { EndSession("^multiple_login"); });
    client.TooMuchMoneyKick.Subscribe(*this, [this] { ShowDialogThenLeave("^chips_too_much"); });
    client.NotEnoughAccountChips.Subscribe(*this, &GeneralDialogController::ShowDialogNotEnoughAccountChips);
    client.FailedRequestSitDown.Subscribe(*this, [this](const QString& reason) { ShowDialog(TrIfKey(reason)); });
    client.AgentNoMoney.Subscribe(*this, [this] { ShowDialog(Tr("^agent_no_money")); });
}

void GeneralDialogController::ShowDialog(const QString& text, std::function<void()> onOkButtonClicks) {
    // A message that is dropped takes its OK action with it; nothing is queued for later.
    if (!IsShown())
        _dialog.ShowMessage(text, std::move(onOkButtonClicks));
}

void GeneralDialogController::ShowDialogThenLeave(const QString& key) {
    ShowDialog(Tr(key), [this] { _scenes->Load(SceneNames::Lobby); });
}

void GeneralDialogController::ShowDialogNotEnoughAccountChips() {
    ShowDialog(Tr("^not_enough_chips"));
}

void GeneralDialogController::ShowDialogFailedToRequestQuickSeat(const QString& reason) {
    ShowDialog(TrIfKey(reason));
}

void GeneralDialogController::EndSession(const QString& key) {
    // Only the first reason counts: if maintenance is announced and a disconnection follows, the
    // maintenance text stays up.
    if (!std::exchange(_sessionEnded, true))
        _dialog.ShowMessage(Tr(key), [this] { _scenes->Load(SceneNames::Login); });
}

void StayDialogController::Construct(RoomClient& client, GeneralDialogController& generalDialog, IScenes& scenes) {
    Hide();
    _stayButton.OnClick.Subscribe(*this, [&client] { client.SendMessage(client.Requests.AfkConfirmStay); });
    _toLobbyButton.OnClick.Subscribe(*this, [&client, &scenes] {
        client.SendMessage(client.Requests.StandUp);
        scenes.Load(SceneNames::Lobby);
    });
    client.AfkAskStay.Subscribe(*this, [this] {
        Show();
        // A repeated question starts a fresh count; without this the earlier count would go on and
        // hide the dialog too soon.
        StopRoutines();
        Tick();
    });
    client.OnDisconnected.Subscribe(*this, [this] { Hide(); });
    client.AfkStaying.Subscribe(*this, [this] { Hide(); });
    client.AfkTimeOut.Subscribe(*this, [this, &generalDialog] {
        Hide();
        generalDialog.ShowAfkTimedOut();
    });
}

Routine StayDialogController::Tick() {
    const Routine count = CountDown(*this, StaySeconds,
                                    [this](int left) { _text.SetText(Tr("^continue_play", {QString::number(left)})); });
    // The dialog closes 20 + 5 = 25 seconds after the question, unless an event from the client
    // hides it first.
    co_await count;
    co_await Wait(StayGrace);
    Hide();
}

} // namespace Nimbra::Room::Client
