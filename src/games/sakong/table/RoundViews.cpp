/*
 * Shows the course of a round on the table: the player's own cards, the countdown, the results,
 * the jackpot and the notice of a missing banker. Each controller ties its view to the client's
 * events in Construct and from then on reacts to them. How money is written depends on the room,
 * whose settings arrive on validation and are kept for later amounts. Only the card panel answers
 * the server, with the message that shows the hand.
 */
#include "games/sakong/table/RoundViews.h"

#include "framework/ui/Art.h"
#include "framework/ui/Countdown.h"
#include "framework/ui/Extensions.h"
#include "room/animation/Extensions.h"

namespace Nimbra::BandarSakong::Client {
namespace {

constexpr Seconds ShowDelay = 1s;
constexpr Seconds PanelFade = 0.3s;
// The countdown has one digit, so seconds are taken modulo this.
constexpr int Digits = 10;

} // namespace

// A round's start clears the panel and opens it after a delay; a player who rejoins gets the cards
// at once. The end of the time, a void round or a tap on the button closes it.
void FlipCardViewController::Construct(BandarSakongClient& client, SoundPlayer& soundPlayer) {
    Reset();
    client.GameStartParticipant.Subscribe(*this, [this](const Shared::ParticipantGameStartPacket& packet) {
        Reset();
        // Held in the slot so that Reset can stop it; otherwise a round voided within that second
        // would still open the panel.
        _pendingShow =
            Room::Client::Extensions::Delay(*this, ShowDelay).Then(*this, [this, packet] { ShowCards(packet); });
    });
    client.SyncGameSessionParticipant.Subscribe(*this, &FlipCardViewController::ShowCards);
    client.TimesUp.Subscribe(*this, &FlipCardViewController::Reset);
    client.WhenRoundIsVoid(*this, [this] { Reset(); });
    buttonShow.OnClick.Subscribe(*this, [this, &client, &soundPlayer] {
        // The first tap disarms the button, so a quick second one sends nothing, and a tap during
        // the fade-in is ignored.
        if (!std::exchange(_showIsArmed, false))
            return;
        soundPlayer.PlaySound(SoundCode::FlipCard);
        client.SendMessage(ClientToServer::ShowCard);
        Reset();
    });
}

void FlipCardViewController::Reset() {
    _pendingShow.Stop();
    // The fade has to end before the alpha is set, or it would keep raising it.
    flipCardView.KillCurrentFadeTween();
    _showIsArmed = false;
    SetAlpha(0);
    Hide();
}

void FlipCardViewController::ShowCards(const Shared::ParticipantGameStartPacket& packet) {
    Reset();
    for (std::size_t index = 0; CardView * card : {&cardView1, &cardView2, &cardView3}) {
        card->CardId = packet.Cards.at(index++);
        card->ShowCardFront(card->CardId);
    }
    Show();
    // Armed only once the panel is fully in view. Reset kills this fade, so a panel closed early
    // stays disarmed.
    flipCardView.FadeIn(PanelFade).Then(*this, [this] { _showIsArmed = true; });
}

void TimerView::StartTimer(int duration) {
    Set("total", duration);
    _countdown = CountDown(*this, duration, [this](int left) {
        // At 10 seconds left the digit reads 0 just as it does at the end; this flag and the full
        // count tell the two apart.
        Set("running", left > 0);
        Set("secondsLeft", left);
        ShowDigit(left % Digits);
    });
}

void TimerView::StopTimer() {
    // Stopped first, so that no late tick overwrites the zeros below.
    _countdown.Stop();
    Set("running", false);
    Set("secondsLeft", 0);
    ShowDigit(0);
}

void TimerView::ShowDigit(int digit) {
    imageDigit.SetSprite(Art::Digit(digit));
    Set("timerText", QString::number(digit));
}

void TimerViewController::Construct(const BandarSakongClient& client) {
    timerView.StopTimer();
    // The start of a round and the showing of hands share this one view, so whichever count begins
    // later replaces the other.
    const auto start = [this](int seconds) { timerView.StartTimer(seconds); };
    client.StartGameSessionTimer.Subscribe(*this, start);
    client.SyncGameSessionTimeLeft.Subscribe(*this, start);
    client.WhenStartIsTimed(*this, start);
    client.CancelGameStartTimer.Subscribe(*this, [this] { timerView.StopTimer(); });
    client.TimesUp.Subscribe(*this, [this] { timerView.StopTimer(); });
}

void WinAmountViewController::Construct(const BandarSakongClient& client, const SeatsPositionInitializer& seats,
                                        SoundPlayer& soundPlayer, const PlayerViewController& playerViewController) {
    _seats = &seats;
    _playerViewController = &playerViewController;
    client.OnValidatedByServer.Subscribe(*this, [this](const RoomInfo& room) { _useDecimal = room.DisplayDecimal; });
    client.ShowWinAmount.Subscribe(*this, &WinAmountViewController::ShowWinAmount);
    client.GameEnd.Subscribe(*this, [&soundPlayer] { soundPlayer.PlaySound(SoundCode::WinChips); });
    // A label whose float was stopped would otherwise stay on the table.
    client.WhenRoundIsVoid(*this, [this] { _labels.DespawnAll(); });
}

// A seat that came out even gets no label.
void WinAmountViewController::ShowWinAmount(const Shared::ShowWinAmountPacket& result) {
    if (result.amount == 0)
        return;
    const Handle<WinAmountSlot> slot = _labels.Spawn(*this);
    slot->SetWorldPosition((*_seats)[result.Seat]);
    Room::Client::WinAmountView& label = slot->View;
    // An earlier float may have left the label away from its slot, so it begins again at the
    // slot's origin.
    label.SetPosition({});
    const Decimal amount = _useDecimal ? result.amount : result.amount.Truncate();
    if (amount > 0) {
        label.ShowWin(amount);
        // The seat may have no view, for instance when its player has left; the amount floats all
        // the same.
        if (const Handle<PlayerView> view = _playerViewController->TryGetPlayerViewAtSeat(result.Seat))
            view->winnerSign.Show();
    } else {
        label.ShowLose(amount);
    }
}

void JackpotController::Construct(const BandarSakongClient& client) {
    Text.SetText({});
    client.OnValidatedByServer.Subscribe(*this, [this](const RoomInfo& room) { _isUsd = room.Usd; });
    client.UpdateFreeJackpotAmount.Subscribe(*this, [this](const Decimal& amount) {
        // 1234.56 keeps its cents in a usd room and is cut to 1234 in the others.
        Text.SetText(Nimbra::Extensions::ToStringWithCommas(_isUsd ? amount : amount.Truncate(), _isUsd ? 2 : 0));
    });
    client.WinFreeJackpot.Subscribe(*this, [this](const Shared::WinFreeJackpotPacket& win) {
        static const std::map<Shared::JackpotHand, QString> ranks{{Shared::JackpotHand::AAA, "A"},
                                                                  {Shared::JackpotHand::KKK, "K"},
                                                                  {Shared::JackpotHand::QQQ, "Q"},
                                                                  {Shared::JackpotHand::JJJ, "J"}};
        const auto found = ranks.find(win.JackpotHand);
        // Unknown, or a value outside the enum, plays nothing.
        if (found == ranks.end())
            return;
        // Set before the trigger, so that the animation opens with the right hand.
        TargetImage.Set("rank", found->second);
        _animator.SetTrigger("Play");
    });
}

// Validation and reconnection both show the notice as if the seat were empty. A banker who is
// already seated hides it again only through a seat event that follows.
void NoDealerInRoomLabelController::Construct(const BandarSakongClient& client) {
    Hide();
    client.OnValidatedByServer.Subscribe(*this, [this] { Show(); });
    client.OnReconnectedToServer.Subscribe(*this, [this] { Show(); });
    client.WhenSeatIsTaken(*this, [this](const SittingPlayerInfoPacket& player) { HandleTakeSeat(player.Seat); });
    client.PlayerLeaveSeat.Subscribe(*this, &NoDealerInRoomLabelController::HandleLeaveSeat);
}

void NoDealerInRoomLabelController::HandleTakeSeat(int seat) {
    if (seat == Shared::BankerSeat)
        Hide();
}

void NoDealerInRoomLabelController::HandleLeaveSeat(int seat) {
    if (seat == Shared::BankerSeat)
        Show();
}

} // namespace Nimbra::BandarSakong::Client
