#pragma once

#include "engine/Engine.h"

namespace Nimbra::TableController {

class TableManager;

/// The top bar and what opens from it: the room, the wallet, the profile, the sound switch, the tutorial, the ways to
/// leave, and the round's timer.
class TableBar : public Component {
public:
    explicit TableBar(TableManager& table);

    /// The table controller shows and hides these each frame.
    Button toLobbyButton{*this, "toLobbyButton"};
    Button standUpButton{*this, "standUpButton"};
    Button topUpButton{*this, "topUpButton"};

    void ShowRoom();
    void Redraw();

private:
    void MuteSFX(bool isMuted);
    void OpenTutorial();
    void DisplayUserProfile() { _userProfile.SetShown(!_userProfile.IsShown()); }
    /// The menu slides out at "OnMenu" and back at "OffMenu", as at the domino tables.
    [[nodiscard]] bool IsMenuOn() const { return _menu.State() == "OnMenu"; }
    void SlideMenu() const { _menu.SetTrigger(IsMenuOn() ? "OffMenu" : "OnMenu"); }
    void SlideOffMenu() const {
        if (IsMenuOn())
            _menu.SetTrigger("OffMenu");
    }

    TableManager& _table;
    Label _roomDetailText{*this, "roomDetailText"};
    Node _tableCommission{*this, "tableCommission"};
    Node _wallet{*this, "wallet"};
    Label _moneyText{_wallet, "moneyText"};
    /// The tutorial and the table's designs open from the menu, which each of its lines puts away.
    Button _menuButton{*this, "menuButton"};
    Animator _menu{*this, "menu"};
    Button _menuShield{_menu, "menuShield"};
    Button _tutorialButton{_menu, "tutorialButton"};
    Button _designButton{_menu, "designButton"};
    /// Each is named after the state in which it is shown.
    Button _muteButton{*this, "muteButton"};
    Button _unmuteButton{*this, "unmuteButton"};
    Button _profileButton{*this, "profileButton"};
    Node _userProfile{*this, "userProfile"};
    Label _usernameText{_userProfile, "usernameText"};
    Label _userIdText{_userProfile, "userIdText"};
    Picture _onesDigit{*this, "timerDigit0"};
    Picture _tensDigit{*this, "timerDigit1"};
    /// The two digits again, as the text that the countdown shows.
    Label _timerText{*this, "timerText"};
};

} // namespace Nimbra::TableController
