#pragma once

#include "engine/Engine.h"
#include "games/poker/PokerClient.h"

namespace Nimbra::Poker::Client {

/// Says, for the length of a hand, which side bets the server accepted. Omaha has none.
class BoughtJackpotBonusViewController : public Component {
public:
    using Component::Component;

    void Construct(const PokerClient& client);

private:
    void HandleGameStart(const Shared::ParticipantGameStartPacket& start, const RoomAndUserInfo& room);
    void ResetText();

    Label _jackpotText{*this, "boughtJackpotText"};
    Label _bonusText{*this, "boughtBonusText"};
};

/// Loops a sequence of pictures on its `Picture`, from `StartAnimation` on and for as long as it is visible.
class JackpotBonusAnimationView : public Component {
public:
    JackpotBonusAnimationView(Component& parent, const QString& path, QStringList sprites, double fps = 1);

    void StartAnimation();

    Event<> OnLastSixFrameRemaining;
    Event<> OnCompleteCycleTick;

private:
    void OnUpdate() override;

    Picture _image{*this, "."};
    QStringList _sprites;
    Seconds _frameTime;
    Seconds _counter{};
    qsizetype _frameIndex = 0;
    bool _isRunning = false;
};

/// Celebrates the hand that won a jackpot or a bonus: WinEffect.qml, which has a state for each trigger.
class WinJackpotBonusEffectController : public Component {
public:
    WinJackpotBonusEffectController(Component& parent, const QString& path);

    void Construct(const PokerClient& client);

    /// Empty for a hand that has no animation.
    static QString TriggerOf(Shared::JackpotHand hand);
    static QString TriggerOf(Shared::BonusHand hand);

private:
    void Play(const QString& trigger);

    Animator _animator{*this, "."};
    JackpotBonusAnimationView _coin;
    TaskSlot _showing;
};

} // namespace Nimbra::Poker::Client
