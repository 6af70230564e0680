/*
 * Connects the lobby's drawer of menu items to what they do. Construct gives each item an action
 * on the in-app web view, the system's browser or the account view, and Bind wraps it so that a
 * click closes the drawer before the action runs.
 */
#include "lobby/pages/LobbyMenu.h"

#include "lobby/pages/TopBarBrowserCallback.h"
#include "lobby/pages/WebsiteView.h"
#include "lobby/session/AccountViews.h"

namespace Nimbra::MainClient {

// The handlers hold website, browser and account by reference, so those must outlive this menu's
// subscriptions.
void LobbyMenu::Construct(WebsiteView& website, TopBarBrowserCallback& browser, UserAccountView& account) {
    _menuButton.OnClick.Subscribe(*this, [this] { _drawer.Open(); });
    Bind("profilePageButton", [&website] { website.UpdateProfile(); });
    Bind("historyPageButton", [&website] { website.OpenGameHistory(); });
    Bind("jackpotPageButton", [&website] { website.OpenJackpot(); });
    Bind("tutorialPageButton", [&website] { website.OpenTutorial(); });
    Bind("changeNameButton", [&account] { account.ShowCreateUsernameDialog(); });
    // Choosing a picture needs a file picker, which only the system's browser has.
    Bind("Button_ProfilePicutre", [&browser] { browser.OpenAvatarChange(); });
    Bind("Button_TermAndCondition", [&browser] { browser.OpenTermAndCondition(); });
    Bind("Button_Home", [&browser] { browser.OpenHome(); });
    Bind("Button_Logout", [&browser] { browser.Logout(); });
}

void LobbyMenu::Bind(const QString& name, std::function<void()> action) {
    _items.emplace_back(_drawer, name).OnClick.Subscribe(*this, [this, action = std::move(action)] {
        _drawer.Close();
        action();
    });
}

} // namespace Nimbra::MainClient
