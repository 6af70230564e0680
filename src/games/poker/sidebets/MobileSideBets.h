#pragma once

#include "framework/ui/SliderTextCompoundView.h"
#include "games/poker/PokerClient.h"

// The phone's two side bets. Each change goes to the server at once; what it accepted shows at the next hand's start.

namespace Nimbra::Poker::Client {

/// A side bet's toggle, which a viewer cannot turn on: SideBetToggle.qml.
class SideBetControl : public Component {
public:
    SideBetControl(Component& parent, const QString& path);

protected:
    /// From now on each change of the choice, and the present one, is passed on to `OnChoice`.
    void FollowToggle();
    /// Only for a seated player.
    virtual void OnChoice(bool isBuying) = 0;

    PokerClient* _client = nullptr;
    ToggleView _toggleView{*this, "toggle", "."};
};

/// The jackpot ticket, at the room's fixed price.
class MobileBuyJackpotController : public SideBetControl {
public:
    using SideBetControl::SideBetControl;

    void Construct(PokerClient& client);

private:
    void OnChoice(bool isBuying) override;

    Label _buyingAmount{*this, "amountText"};
};

/// The bonus bet, with its slider.
class MobileBuyBonusController : public SideBetControl {
public:
    using SideBetControl::SideBetControl;

    void Construct(PokerClient& client);

private:
    void Initialize();
    void OnChoice(bool isBuying) override;
    void HandleAmount(std::int64_t units);
    void ShowSyncedPurchase(int amount);
    void SendPurchase();
    void Reset();

    SliderTextCompoundView _amount{*this, ".", &_toggleView};
    Node _slider{*this, "sliderHolder"};
    /// Set while the control changes itself, which is no news to the server.
    bool _clamping = false;
};

/// What a bonus bet is rounded up to in a room of this rank. It is not the step of the table's other sliders.
std::int64_t BonusStepOf(PokerGame::RoomRank rank);
/// `units` rounded up to the step, or as they are if that would leave the range.
std::int64_t RoundBonus(std::int64_t units, std::int64_t step, std::int64_t maximum);

} // namespace Nimbra::Poker::Client
