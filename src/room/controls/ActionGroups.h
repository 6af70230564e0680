#pragma once

#include "engine/Engine.h"
#include "framework/ui/SliderTextCompoundView.h"
#include "room/client/SliderClamping.h"

// The phone's betting buttons: ActionGroups.qml. They show a choice and report it; the action bar decides which.

namespace Nimbra::Room::Client {

/// Fold, stay in, or put in more: by a slider with quick amounts, or by one button when only all the chips will do.
class MobileAmountGroupView : public Component {
public:
    MobileAmountGroupView(Component& parent, const QString& path);

    void Init(bool displayDecimal, const SliderClamping& clamper);
    void UseOneClick(const Decimal& amount);
    void UseToggle(const Decimal& minimum, const Decimal& maximum);
    /// Closes the slider's panel.
    void Reset() { _toggle.Toggle.Set(false); }

    Button Fold{*this, "foldButton"};

protected:
    [[nodiscard]] virtual QString OneClickText(const QString& amount) const = 0;
    [[nodiscard]] QString Format(const Decimal& amount) const;

    Event<Decimal> _confirmed;

private:
    [[nodiscard]] Decimal QuartersOfMaximum(int quarters) const;

    Button _oneClick{*this, "oneClickButton"};
    ToggleView _toggle{*this, "sliderToggle", "."};
    SliderTextCompoundView _slider{*this, "sliderPanel", &_toggle};
    Button _ok{_slider, "okButton"};
    Button _max{_slider, "maxButton"};
    Button _threeQuarters{_slider, "threeQuartersButton"};
    Button _half{_slider, "halfButton"};
    Button _min{_slider, "minButton"};
    Decimal _oneClickAmount;
};

/// For a turn at which nothing is owed.
class MobileActionGroupCheckFoldBetView : public MobileAmountGroupView {
public:
    using MobileAmountGroupView::MobileAmountGroupView;

    Button Check{*this, "checkButton"};
    const Event<Decimal>& OnBetConfirm = _confirmed;

private:
    [[nodiscard]] QString OneClickText(const QString& amount) const override { return Tr("^bet_amount", {amount}); }
};

/// For a turn at which less is owed than the player has.
class MobileActionGroupCallFoldRaiseView : public MobileAmountGroupView {
public:
    using MobileAmountGroupView::MobileAmountGroupView;

    void SetCallAmountText(const Decimal& callingAmount) { Call.SetText(Tr("^call") + ": " + Format(callingAmount)); }

    Button Call{*this, "callButton"};
    const Event<Decimal>& OnRaiseConfrim = _confirmed;

private:
    [[nodiscard]] QString OneClickText(const QString& amount) const override { return Tr("^raise") + ": " + amount; }
};

/// For a turn at which staying in takes all the chips.
class MobileActionGroupAllInFoldView : public Component {
public:
    using Component::Component;

    void Init(bool displayDecimal) { _displayDecimal = displayDecimal; }
    void Show(const Decimal& allInAmount);

    Button AllIn{*this, "allInButton"};
    Button Fold{*this, "foldButton"};

private:
    bool _displayDecimal = false;
};

/// What the player has chosen ahead of the turn.
enum class PreTurnChoice { None, Check, Call, Fold, CheckFold };

/// The four boxes for choosing ahead.
class MobileActionGroupPreTurnView : public Component {
public:
    MobileActionGroupPreTurnView(Component& parent, const QString& path);

    void UpdateCheckBox(PreTurnChoice ticked);

    Event<PreTurnChoice> OnClick;

private:
    std::map<PreTurnChoice, Toggle> _boxes;
};

/// The four groups together.
class MobileActionGroupsView : public Component {
public:
    using Component::Component;

    void Init(bool displayDecimal, const SliderClamping& clamper);
    void HideAll();
    void ShowCheckFoldBet(const Decimal& minimumBetAmount, const Decimal& yourSittingChip,
                          const Decimal& maximumBetAmount);
    void ShowCallFoldRaise(const Decimal& lackingAmount, const Decimal& minimumRaiseAmount,
                           const Decimal& yourSittingChip, const Decimal& maximumRaiseAmount);
    void ShowAllInFold(const Decimal& yourSittingChip) { Group_AllIn_Fold.Show(yourSittingChip); }
    void ShowPreTurn() { Group_Pre_Turn.Show(); }
    void UpdatePreTurnUI(PreTurnChoice ticked) { Group_Pre_Turn.UpdateCheckBox(ticked); }

    MobileActionGroupCheckFoldBetView Group_Check_Fold_Bet{*this, "Group_Check_Fold_Bet"};
    MobileActionGroupCallFoldRaiseView Group_Call_Fold_Raise{*this, "Group_Call_Fold_Raise"};
    MobileActionGroupAllInFoldView Group_AllIn_Fold{*this, "Group_AllIn_Fold"};
    MobileActionGroupPreTurnView Group_Pre_Turn{*this, "Group_Pre_Turn"};
};

} // namespace Nimbra::Room::Client
