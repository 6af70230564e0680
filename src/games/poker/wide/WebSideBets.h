#pragma once

#include "framework/ui/SliderTextCompoundView.h"
#include "games/poker/PokerClient.h"

// The side bets of a wide screen: WideSideBets.qml. A tick box shows its own hover, and is ticked from here.

namespace Nimbra::Poker::Client {

/// The jackpot ticket's panel.
class WebBuyJackpotController : public Component {
public:
    static constexpr auto Prefix = "Jackpot Price: ";

    using Component::Component;

    void Construct(PokerClient& client);

private:
    void SetBuying(bool isBuying);

    Label _buyingAmount{*this, "amountText"};
    Button _tickBox{*this, "toggle"};
    bool _isBuying = false;
};

/// The bonus bet's panel. Its slider counts whole money in every room.
class WebBuyBonusController : public Component {
public:
    using Component::Component;

    void Construct(PokerClient& client);

private:
    void Initialize();
    void HandleClick();
    void HandleAmount(std::int64_t amount);
    void SendPurchase();
    /// Not buying also puts the slider back to its minimum.
    void SetBuying(bool isBuying);

    PokerClient* _client = nullptr;
    SliderTextCompoundView _amount{*this, "."};
    Node _slider{*this, "slider"};
    Button _tickBox{*this, "toggle"};
    bool _isBuying = false;
    bool _clamping = false;
};

} // namespace Nimbra::Poker::Client

namespace Nimbra::Poker {

/// The two tabs that show a seated player one of the two panels.
class WebJackpotBonusGroupController : public Component {
public:
    using Component::Component;

    void Construct(const Client::PokerClient& client, const Node& jackpotPanel, const Node& bonusPanel);

    void ShowJackpotGroup() { ShowPanels(true, false); }
    void ShowBonusGroup() { ShowPanels(false, true); }
    void HideBothGroup() { ShowPanels(false, false); }

private:
    void ShowPanels(bool showsJackpot, bool showsBonus);

    Button _jackpotTab{*this, "jackpotTab"};
    Button _bonusTab{*this, "bonusTab"};
    Node _jackpotPanel;
    Node _bonusPanel;
};

} // namespace Nimbra::Poker
