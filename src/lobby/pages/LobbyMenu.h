#pragma once

#include "engine/Engine.h"
#include "framework/ui/NavigationDrawerExtend.h"
#include "lobby/widgets/LobbyWidgets.h"

namespace Nimbra {
class TopBarBrowserCallback;
class WebsiteView;
} // namespace Nimbra

namespace Nimbra::MainClient {

class UserAccountView;

/// The lobby's drawer of pages and account actions, and the button that opens it.
class LobbyMenu : public Component {
public:
    using Component::Component;
    void Construct(WebsiteView& website, TopBarBrowserCallback& browser, UserAccountView& account);

private:
    void Bind(const QString& name, std::function<void()> action);

    Button _menuButton{*this, "menuButton"};
    Tarn::UI::NavigationDrawerExtend _drawer{*this, "menuDrawer"};
    DisableObjectOnCasual _noJackpotOnCasual{_drawer, "jackpotPageButton"};
    std::deque<Button> _items;
};

} // namespace Nimbra::MainClient
