/*
 * Declares the buy-in dialog with its widgets and the little state behind them. Construct must run
 * once before use, as it supplies the join module and the wallet subscriptions. Show2 then fixes
 * the room and its terms, and the handlers work on those until Hide drops the room.
 */
#pragma once

#include "framework/ui/MessageDialog.h"
#include "framework/ui/SliderTextCompoundView.h"
#include "lobby/join/BuyInTerms.h"
#include "lobby/join/JoinRoomModule.h"
#include "lobby/widgets/LobbyWidgets.h"

namespace Nimbra::MainClient {

/// The lobby's buy-in dialog: how much to bring to a table of one stake level, and whether as its dealer.
class SitInDialogController : public Component {
public:
    using Component::Component;
    void Construct(const IMessageHandler& userSession, IJoinRoomModule& joinRoomModule);

    // May leave the dialog closed: when the chips do not reach the minimum, the message dialog
    // appears instead.
    void Show2(const RoomModel2& room);
    void Hide();
    [[nodiscard]] bool IsShowing() const { return _dialogSitIn.IsShown(); }
    [[nodiscard]] static bool DisplayDecimal();

private:
    void HandleUpdateAccountChips(const Decimal& accountChips);
    void HandleSitInAsDealerClick();
    void HandleConfirmSitInClick();
    void RefreshSitInAsDealerButton();
    void RefreshSliderIfShowing();
    void ShowTerms();

    // Declared before the widgets that take it as their parent.
    Node _dialogSitIn{*this, "Dialog_SitIn"};
    MessageDialog _dialogNotEnoughAccountChips{*this, "Dialog_NotEnoughAccountChips"};
    SliderTextCompoundView _amount{*this, "Dialog_SitIn/amountPicker"};
    PressHandler _buttonConfirmSitIn{_dialogSitIn, "Button_ConfirmSitIn"};
    Button _buttonCancel{_dialogSitIn, "Button_Cancel"};
    Label _textLabel1{_dialogSitIn, "TextLabel1"};
    Label _text1{_dialogSitIn, "Text1"};
    Label _note1{_dialogSitIn, "Note1"};
    Node _textGroup2{_dialogSitIn, "TextGroup_2"};
    Label _textLabel2{_dialogSitIn, "TextLabel2"};
    Label _text2{_dialogSitIn, "Text2"};
    Label _textYourAccountChips{_dialogSitIn, "Text_YourAccountChips"};
    Toggle _sitInAsDealer{_dialogSitIn, "Button_CheckBox_SitInAsDealer"};
    Toggle _fastRoom{_dialogSitIn, "Toggle_CheckBox_FastRoom"};

    // Not owned. Null until Construct, and used when the player confirms.
    IJoinRoomModule* _joinRoomModule = nullptr;
    // The balance from the latest wallet update, which limits the slider and the dealer's seat.
    Decimal _accountChips;
    /// Empty while hidden.
    std::optional<RoomModel2> _room;
    // Stays after Hide; Show2 replaces it.
    BuyInTerms _terms;
    // The slider's lower end, which moves when the dealer box is ticked, unticked or cleared.
    std::int64_t _sliderMinimum = 0;
};

} // namespace Nimbra::MainClient
