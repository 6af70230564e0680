/*
 * Shows a player what became of the side bets at the start of a hand, and celebrates a jackpot or
 * bonus win. The texts come from the start packet or its rejoin variant and are cleared when the
 * hand is cleaned up. A win is mapped to a trigger name, which starts the animator together with a
 * spinning coin. The coin is a sprite animation that advances by elapsed time and raises events
 * near and at the end of each cycle.
 */
#include "games/poker/sidebets/SideBetResults.h"

namespace Nimbra::Poker::Client {
namespace {

constexpr Seconds CelebrationTime = 3.5s;
constexpr int CoinFrames = 12;
// Twelve frames at this rate make a turn of about 0.86 s, so the coin turns about four times in
// the 3.5 s of a celebration.
constexpr double CoinFps = 14;

void ShowRefusal(const Label& label, const QString& key) {
    label.SetMarkup("<font color=\"#ff6b6b\">" + Tr(key).toHtmlEscaped() + "</font>");
}

QStringList SpinningCoin() {
    QStringList frames;
    for (int frame = 0; frame < CoinFrames; ++frame)
        frames.append("poker/coin_" + QString::number(frame));
    return frames;
}

} // namespace

void BoughtJackpotBonusViewController::Construct(const PokerClient& client) {
    // Serves both packets, because the rejoin packet derives from the start packet. The client is
    // captured by reference and must outlive the subscriptions.
    const auto show = [this, &client](const Shared::ParticipantGameStartPacket& start) {
        HandleGameStart(start, client.Info());
    };
    client.GameStartParticipant.Subscribe(*this, show);
    client.SyncGameSessionParticipant.Subscribe(*this, show);
    client.GameEndCleanUp.Subscribe(*this, &BoughtJackpotBonusViewController::ResetText);
}

void BoughtJackpotBonusViewController::HandleGameStart(const Shared::ParticipantGameStartPacket& start,
                                                       const RoomAndUserInfo& room) {
    // In Omaha both lines stay as they are, whatever the packet says.
    if (room.Omaha)
        return;
    if (start.BoughtJackpot == start.NoJackpot)
        _jackpotText.SetText(Tr("^no_buy_jackpot"));
    else if (start.BoughtJackpot == start.JackpotUnaffordable)
        ShowRefusal(_jackpotText, "^not_enough_chips_jackpot");
    else
        _jackpotText.SetText(Tr("^buy_jackpot", {QString::number(room.JackPotPrice)}));

    // The sign carries the outcome: 500 is a bet of 500, 0 is no bet, and any negative amount is a
    // refusal.
    if (start.BoughtBonusAmount == 0)
        _bonusText.SetText(Tr("^no_buy_bonus"));
    else if (start.BoughtBonusAmount < 0)
        ShowRefusal(_bonusText, "^not_enough_chips_bonus");
    else
        _bonusText.SetText(Tr("^buy_bonus", {QString::number(start.BoughtBonusAmount)}));
}

void BoughtJackpotBonusViewController::ResetText() {
    _jackpotText.SetText({});
    _bonusText.SetText({});
}

JackpotBonusAnimationView::JackpotBonusAnimationView(Component& parent, const QString& path, QStringList sprites,
                                                     double fps)
    : Component(parent, path), _sprites(std::move(sprites)), _frameTime(1s / fps) {
    // The list must hold at least one sprite, here and in StartAnimation.
    _image.SetSprite(_sprites.first());
    SetAlpha(0);
}

void JackpotBonusAnimationView::StartAnimation() {
    _frameIndex = 0;
    // With no time left to wait, the next update draws the first frame at once. A call during a
    // run starts it over.
    _counter = 0s;
    _isRunning = true;
    _image.SetSprite(_sprites.first());
    SetAlpha(1);
}

void JackpotBonusAnimationView::OnUpdate() {
    constexpr int LastFrames = 6;
    if (!_isRunning)
        return;
    // The counter is the time left until the next frame, and what overshoots is carried on. At 14
    // frames a second, an update of 0.16 s from zero leaves -0.089, -0.017 and then 0.054, so
    // three frames pass and the third stays visible.
    for (_counter -= GetClock().DeltaTime(); _counter <= 0s; _counter += _frameTime) {
        _image.SetSprite(_sprites[_frameIndex++]);
        // The index has already moved on, so with twelve sprites this is raised once the sixth is
        // set. A list of six or fewer never raises it.
        if (_frameIndex == _sprites.size() - LastFrames)
            OnLastSixFrameRemaining.Raise();
        if (_frameIndex == _sprites.size()) {
            OnCompleteCycleTick.Raise();
            _frameIndex = 0;
        }
    }
}

WinJackpotBonusEffectController::WinJackpotBonusEffectController(Component& parent, const QString& path)
    : Component(parent, path), _coin(*this, "coin", SpinningCoin(), CoinFps) {}

void WinJackpotBonusEffectController::Construct(const PokerClient& client) {
    client.WinJackpot.Subscribe(*this,
                                [this](const Shared::WinJackpotPacket& win) { Play(TriggerOf(win.JackpotHand)); });
    client.WinBonus.Subscribe(*this, [this](const Shared::WinBonusPacket& win) { Play(TriggerOf(win.BonusHand)); });
}

// These texts must match the animator's trigger names. Unknown gives the empty text, which Play
// ignores.
QString WinJackpotBonusEffectController::TriggerOf(Shared::JackpotHand hand) {
    using enum Shared::JackpotHand;
    switch (hand) {
    case StraightFlush: return "StraightFlush";
    case FourOfAKind: return "FourKind";
    case FullHouse: return "FullHouse";
    case RoyalFlush5Card: return "5RoyalFlush";
    case RoyalFlush6Card: return "6RoyalFlush";
    case RoyalFlush7Card: return "7RoyalFlush";
    default: return {};
    }
}

QString WinJackpotBonusEffectController::TriggerOf(Shared::BonusHand hand) {
    using enum Shared::BonusHand;
    // Both ranges rely on the order of the enum: KK, QQ, JJ and _1010 are neighbours, as are _99
    // to _22. Tens therefore count as "PairAbove10", while AA lies outside and has its own
    // trigger.
    if (hand >= KK && hand <= _1010)
        return "PairAbove10";
    if (hand >= _99 && hand <= _22)
        return "PairBelow10";
    switch (hand) {
    case AA: return "AA";
    case AKSameSuit: return "AKSS";
    case AQSameSuit:
    case AJSameSuit: return "AQAJSS";
    case AK: return "AK";
    case AQ:
    case AJ: return "AQAJ";
    default: return {};
    }
}

void WinJackpotBonusEffectController::Play(const QString& trigger) {
    // A hand without a trigger starts neither the animator nor the coin.
    if (trigger.isEmpty())
        return;
    _animator.SetTrigger(trigger);
    _coin.StartAnimation();
    _showing = After(CelebrationTime, [this] { _animator.Reset(); });
}

} // namespace Nimbra::Poker::Client
