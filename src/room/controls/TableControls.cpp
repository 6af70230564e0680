/*
 * Connects the controls around the table to the room's events: the free seats, the chat, the way
 * out, the account box and the tutorial button. Most of them follow whether the player is seated,
 * and they read that from the client's seating again at each event instead of keeping a copy. What
 * they show is thus as current as the seating when the event arrives. The client and the services
 * are captured by reference, so they have to outlive these subscriptions.
 */
#include "room/controls/TableControls.h"

#include "framework/SceneNames.h"
#include "framework/SharedState.h"
#include "framework/portal/Portal.h"
#include "framework/ui/Art.h"

namespace Nimbra::Room::Client {

void SitDownButtonController::Construct(const RoomClient& client, const AnchorTable& seats,
                                        ViewerRequestQuickSeatController& playNow) {
    const auto refresh = [this, &client] { ShowFreeSeats(client.Seats); };
    // The buttons need the seats' positions, so they are made only when those are known.
    seats.OnPositionInitialized.Subscribe(*this, [this, &seats] { SpawnButtons(seats); });
    client.WhenSeatIsTaken(*this, refresh);
    client.PlayerLeaveSeat.Subscribe(*this, refresh);
    client.OnReconnectedToServer.Subscribe(*this, refresh);
    client.WhenYouSit(*this, [refresh, &playNow] {
        refresh();
        playNow.SetButtonShown(false);
        playNow.HidePlayNowDropdown();
    });
    client.YouLeaveSeat.Subscribe(*this, [refresh, &playNow] {
        refresh();
        // At a private table the play-now button stays hidden after the player leaves the seat.
        if (MainClient::SceneParams::GameType != GameType::PrivatePoker)
            playNow.SetButtonShown(true);
    });
}

void SitDownButtonController::SpawnButtons(const AnchorTable& seats) {
    for (int seat = 0; seat < seats.Count(); ++seat) {
        // Spawned in seat order, which `ShowFreeSeats` relies on to match buttons with seats.
        const Handle<SitButton> button = _buttons.Spawn(*this);
        button->Set("objectName", "sitButton" + QString::number(seat));
        button->SetWorldPosition(seats[seat]);
        button->Face.OnClick.Subscribe(*this, [this, seat] { SitDownButtonClicked.Raise(seat); });
    }
}

void SitDownButtonController::ShowFreeSeats(const Seating& seating) {
    // Counts seats alongside the pool, so the first button stands for seat 0. For a viewer with
    // only seat 2 taken, every button but the third shows; once the viewer sits, all are hidden.
    for (int seat = 0; const Handle<SitButton>& button : _buttons.All())
        button->SetShown(!seating.IsTaken(seat++) && !seating.IsYouSitting());
}

void MobileChatButtonController::Construct(RoomClient& client) {
    const auto refresh = [this, &client] {
        SetShown(client.Seats.IsYouSitting());
        SetInteractable(client.Seats.IsYouSitting());
    };
    // Sets the state once now, since the subscriptions below act only on later changes of seat.
    refresh();
    client.WhenYouSit(*this, refresh);
    client.YouLeaveSeat.Subscribe(*this, refresh);
    _field.OnEndEdit.Subscribe(*this, [this, &client](const QString& text) {
        // Editing can also end after the seat is gone; then the text is not sent.
        if (!client.Seats.IsYouSitting())
            return;
        client.SendMessage(client.Requests.SendChat, text);
        _field.Text.Set({});
        // Closes the field by switching its button off; the handler below acts only on opening.
        _button.IsOn.Set(false);
    });
    // The field takes the keys as it opens, as at every table.
    _button.IsOn.SubscribeToChanges(*this, [this](bool isOpen) {
        if (isOpen)
            _field.Focus();
    });
}

void MobileStandUpOrToLobbyButtonController::Construct(RoomClient& client, IScenes& scenes) {
    client.WhenYouSit(*this, [this] { SetStandsUp(true); });
    client.YouLeaveSeat.Subscribe(*this, [this] { SetStandsUp(false); });
    client.WhenYouPlay(*this, [this] { SetUsable(false); });
    client.WhenRoundIsVoid(*this, [this] { SetUsable(true); });
    // Only your own fold frees the button early. Otherwise it rests until the round is void or the
    // connection is lost.
    const auto release = [this, &client](int foldedSeat) {
        if (client.Seats.IsYours(foldedSeat))
            SetUsable(true);
    };
    client.OnPlayerFolded.Subscribe(*this, release);
    // No answer to standing up could come any more.
    client.OnDisconnected.Subscribe(*this, [this] {
        SetStandsUp(false);
        SetUsable(true);
    });
    _button.OnClick.Subscribe(*this, [this, &client, &scenes] {
        // Decided at the press, so one subscription serves both uses of the button.
        if (_standsUp)
            client.SendMessage(client.Requests.StandUp);
        else
            scenes.Load(SceneNames::Lobby);
    });
}

void MobileStandUpOrToLobbyButtonController::SetStandsUp(bool standsUp) {
    // The flag decides what a press does and the text says so, which is why both change only here.
    _standsUp = standsUp;
    _button.SetText(Tr(standsUp ? "^stand_up" : "^to_lobby"));
}

// The highlight, the text colour and the ability to press change together, so the button never
// looks usable while it rests.
void MobileStandUpOrToLobbyButtonController::SetUsable(bool isUsable) {
    _textColorHighlight.SetEnabled(isUsable);
    static const QColor grey = QColor::fromRgbF(0.5F, 0.5F, 0.5F);
    _text.SetColor(isUsable ? QColor(Qt::white) : grey);
    SetInteractable(isUsable);
}

void MobileUserAccountInfoController::Construct(const RoomClient& client, IHttp& http) {
    _view.Construct(http);
    // Keeps the box shut until the server has validated the player, as there is no name or picture
    // to show before.
    _toggle.EnableToggle = false;
    _toggle.Toggle.Subscribe(*this, [this](bool isOpen) { _details.SetShown(isOpen); });
    client.OnValidatedByServer.Subscribe(*this, [this](const RoomInfo& room) {
        Set("coin", Art::Coin(room.AgentName));
        _view.SetData(room.ProfilePictureUrl, room.UserName);
        _toggle.EnableToggle = true;
    });
    // Formatted by the room's info, so the sum looks as the room writes its amounts.
    client.UpdateAccountChips.Subscribe(
        *this, [this, &client](const Decimal& chips) { _view.SetChips(client.Info().Format(chips)); });
}

void TutorialButtonController::Construct(IWebView& webView) {
    // `content` is read at the tap, so it may be set after `Construct`.
    _button.OnClick.Subscribe(*this, [this, &webView] { Portal::OpenTutorial(webView, content); });
}

} // namespace Nimbra::Room::Client
