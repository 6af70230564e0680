#pragma once

#include "framework/ui/SliderTextCompoundView.h"
#include "games/poker/PokerClient.h"

// The betting controls of a wide screen: WideActionBar.qml. They have no choices ahead of the turn, and know no
// maximum but the player's chips.

namespace Nimbra::Poker::Client {

/// Fold, stay in, or put in the amount on a slider that is always in view.
class WebAmountGroupView : public Component {
public:
    using Component::Component;

    void Construct(const PokerClient& client);

    /// Offers the slider, or only all the chips when they do not pass the minimum.
    void Offer(const Decimal& minimum, const Decimal& yourSittingChip);
    void UseOneClick(const Decimal& yourSittingChip);
    void UseToggle(const Decimal& minimum, const Decimal& yourSittingChip);
    void Increase() { Step(+1); }
    void Decrease() { Step(-1); }

    Button Fold{*this, "foldButton"};
    /// Check, or call.
    Button Stay{*this, "stayButton"};
    Event<Decimal> OnConfirm;

private:
    void RoundToWholeMoney(std::int64_t units);
    void Step(int direction);
    void SetSliderUsable(bool isUsable);

    Button _confirm{*this, "confirmButton"};
    SliderTextCompoundView _amount{*this, "amountRow"};
    Button _increase{*this, "buttonIncrease"};
    Button _decrease{*this, "buttonDecrease"};
    Node _sliderControls{*this, "sliderControls"};
    std::optional<Decimal> _oneClickAmount;
};

using WebActionGroupCheckFoldBetView = WebAmountGroupView;
using WebActionGroupCallFoldRaiseView = WebAmountGroupView;

/// For a turn at which staying in takes all the chips.
class WebActionGroupAllInFoldView : public Component {
public:
    using Component::Component;

    Button AllIn{*this, "allInButton"};
    Button Fold{*this, "foldButton"};
};

/// The three groups together.
class WebActionGroupsView : public Component {
public:
    using Component::Component;

    void Construct(const PokerClient& client);
    void HideAll();
    void ShowCheckFoldBet(const Decimal& minimumBetAmount, const Decimal& yourSittingChip);
    void ShowCallFoldRaise(const Decimal& lackingAmount, const Decimal& minimumRaiseAmount,
                           const Decimal& yourSittingChip);
    void ShowAllInFold(const Decimal& yourSittingChip);

    WebActionGroupCheckFoldBetView Group_Check_Fold_Bet{*this, "Group_Check_Fold_Bet"};
    WebActionGroupCallFoldRaiseView Group_Call_Fold_Raise{*this, "Group_Call_Fold_Raise"};
    WebActionGroupAllInFoldView Group_AllIn_Fold{*this, "Group_AllIn_Fold"};

private:
    [[nodiscard]] QString CallText(const Decimal& amount) const { return "Call: " + _client->Info().Format(amount); }

    const PokerClient* _client = nullptr;
};

/// Shows the fitting group at the player's turn, and sends what is pressed.
class WebActionBarController : public Component {
public:
    using Component::Component;

    void Construct(PokerClient& client);

private:
    void HandleYourActionTurn(const Shared::YourActionTurnPacket& packet);
    void Send(ClientToServer decision, const QString& logLine);
    void SendAddStake(const Decimal& amount);

    WebActionGroupsView _groups{*this, "."};
    PokerClient* _client = nullptr;
};

} // namespace Nimbra::Poker::Client
