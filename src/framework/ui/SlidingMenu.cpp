/*
 * Keeps a single flag in step with the trigger last sent to the animator, whichever button was
 * tapped.
 */
#include "framework/ui/SlidingMenu.h"

namespace Nimbra {

SlidingMenu::SlidingMenu(Component& scene) : Component(scene, ".") {
    _menuButton.OnClick.Subscribe(*this, &SlidingMenu::SlideMenu);
    PutAwayBy(_shield);
}

void SlidingMenu::SlideMenu() {
    mAnim.SetTrigger(isMenuOn ? "OffMenu" : "OnMenu");
    isMenuOn = !isMenuOn;
}

void SlidingMenu::SlideOffMenu() {
    // A tap while the menu is in sends no trigger and changes no state.
    if (!isMenuOn)
        return;
    mAnim.SetTrigger("OffMenu");
    isMenuOn = false;
}

void SlidingMenu::PutAwayBy(const Button& line) {
    line.OnClick.Subscribe(*this, &SlidingMenu::SlideOffMenu);
}

} // namespace Nimbra
