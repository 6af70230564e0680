#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Displays.h"

namespace Nimbra {

/// The menu that opens from a table's top bar: its node, "menu", slides out at "OnMenu" and back at "OffMenu". Its
/// button, "menuButton", takes it out and back in; a tap on its shield, "menuShield", beside it puts it away.
class SlidingMenu : public Component {
public:
    /// On the scene's root.
    explicit SlidingMenu(Component& scene);

    /// The menu button: out when in, in when out.
    void SlideMenu();
    /// Puts it away when it is out.
    void SlideOffMenu();
    [[nodiscard]] bool IsMenuOn() const { return isMenuOn; }

    /// A line of the menu, which puts it away at a tap before the line's own subscribers hear of it, when those
    /// subscribe after this.
    void PutAwayBy(const Button& line);

protected:
    Animator mAnim{*this, "menu"};
    bool isMenuOn = false;

private:
    Button _menuButton{*this, "menuButton"};
    Button _shield{mAnim, "menuShield"};
};

} // namespace Nimbra
