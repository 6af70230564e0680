#pragma once

#include "engine/Engine.h"
#include "framework/ui/SlidingMenu.h"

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

    TableManager& _table;
    Label _roomDetailText{*this, "roomDetailText"};
    Node _tableCommission{*this, "tableCommission"};
    Node _wallet{*this, "wallet"};
    Label _moneyText{_wallet, "moneyText"};
    /// The tutorial and the table's designs open from the menu, which each of its lines puts away.
    SlidingMenu _menu{*this};
    Button _tutorialButton{*this, "menu/tutorialButton"};
    Button _designButton{*this, "menu/designButton"};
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
