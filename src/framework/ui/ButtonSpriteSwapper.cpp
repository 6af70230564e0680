/*
 * Follows a button's pointer events and shows the matching sprite on a picture. Wake makes the
 * subscriptions, the handlers keep two flags for pointer inside and pointer down, and each look
 * goes through the virtual ShowSprite, which the overlay variant overrides to hide the picture
 * when there is no sprite.
 */
#include "framework/ui/ButtonSpriteSwapper.h"

namespace Nimbra {

ButtonSpriteSwapperTarget::ButtonSpriteSwapperTarget(Component& parent, const QString& path, Picture target,
                                                     ButtonSprites sprites)
    : Component(parent, path), ButtonSprites(std::move(sprites)), _target(std::move(target)) {}

void ButtonSpriteSwapperTarget::Wake() {
    // Both the scene and a caller may wake it, and a second run would subscribe every handler
    // twice.
    if (std::exchange(_woken, true))
        return;
    ShowSprite(Sprite_Normal);

    const auto follow = [this](const Event<>& event, void (ButtonSpriteSwapperTarget::*handler)()) {
        event.Subscribe(*this, [this, handler] {
            // Tested at each event, so switching needs no new subscriptions. While off, neither
            // flag changes.
            if (_swapEnabled)
                (this->*handler)();
        });
    };
    follow(_button.OnEnter, &ButtonSpriteSwapperTarget::HandleEnter);
    follow(_button.OnExit, &ButtonSpriteSwapperTarget::HandleExit);
    follow(_button.OnPress, &ButtonSpriteSwapperTarget::HandleDown);
    follow(_button.OnRelease, &ButtonSpriteSwapperTarget::HandleUp);
}

void ButtonSpriteSwapperTarget::SetSwapEnabled(bool isEnabled) {
    _swapEnabled = isEnabled;
    if (!isEnabled)
        ShowSprite(Sprite_Normal);
}

void ButtonSpriteSwapperTarget::HandleEnter() {
    _isPointerInBound = true;
    // A pointer that was pressed, dragged out and brought back finds the pressed look again.
    ShowSprite(_isPointerDown ? Sprite_Pressed : Sprite_Hover);
}

// Shows the normal look even while the button is held, but leaves the pressed flag set for a
// return.
void ButtonSpriteSwapperTarget::HandleExit() {
    _isPointerInBound = false;
    ShowSprite(Sprite_Normal);
}

void ButtonSpriteSwapperTarget::HandleDown() {
    _isPointerDown = true;
    ShowSprite(Sprite_Pressed);
}

void ButtonSpriteSwapperTarget::HandleUp() {
    _isPointerDown = false;
    ShowSprite(_isPointerInBound ? Sprite_Hover : Sprite_Normal);
}

void MergedClient::ButtonSpriteSwapperNoNormal::SetSwapEnabled(bool isEnabled) {
    ButtonSpriteSwapper::SetSwapEnabled(isEnabled);
    // When swapping is turned on, the base changes no picture, so this call hides the overlay
    // until the next pointer event.
    ShowSprite({});
}

// The normal sprite is empty here, so whenever the base class shows it, the overlay disappears.
void MergedClient::ButtonSpriteSwapperNoNormal::ShowSprite(const QString& sprite) {
    Image().SetSprite(sprite);
    Image().SetShown(!sprite.isEmpty());
}

} // namespace Nimbra
