#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Displays.h"

namespace Nimbra {

struct ButtonSprites {
    QString Sprite_Normal;
    QString Sprite_Hover;
    QString Sprite_Pressed;
};

/// Gives any picture the normal, hover and pressed looks of the button at `path`. The sprites may be replaced at any
/// time, and show from the pointer's next move.
class ButtonSpriteSwapperTarget : public Component, public ButtonSprites {
public:
    ButtonSpriteSwapperTarget(Component& parent, const QString& path, Picture target, ButtonSprites sprites);

    /// Starts following the pointer, for a caller that cannot wait for the scene to do so. It runs once.
    void Wake();

    /// While swapping is off the pointer is ignored altogether, so `IsPointerInBound` stays as it was.
    virtual void SetSwapEnabled(bool isEnabled);
    bool SwapEnabled() const { return _swapEnabled; }
    bool IsPointerInBound() const { return _isPointerInBound; }

    const Picture& Image() const { return _target; }

protected:
    virtual void ShowSprite(const QString& sprite) { _target.SetSprite(sprite); }

private:
    void OnWake() override { Wake(); }
    void OnHidden() override { ShowSprite(Sprite_Normal); }
    void HandleEnter();
    void HandleExit();
    void HandleDown();
    void HandleUp();

    Button _button{*this, "."};
    Picture _target;
    bool _swapEnabled = true;
    bool _isPointerInBound = false;
    bool _isPointerDown = false;
    bool _woken = false;
};

namespace MergedClient {

/// Swaps the button's own picture, its part "image".
class ButtonSpriteSwapper : public ButtonSpriteSwapperTarget {
public:
    ButtonSpriteSwapper(Component& parent, const QString& path, ButtonSprites sprites)
        : ButtonSpriteSwapperTarget(parent, path, Picture(parent, path + "/image"), std::move(sprites)) {}
};

/// The button's part "image" is an overlay, which is hidden unless the pointer is over the button or holds it.
class ButtonSpriteSwapperNoNormal : public ButtonSpriteSwapper {
public:
    ButtonSpriteSwapperNoNormal(Component& parent, const QString& path, QString hover, QString pressed)
        : ButtonSpriteSwapper(parent, path, {{}, std::move(hover), std::move(pressed)}) {}

    /// Hides the overlay either way.
    void SetSwapEnabled(bool isEnabled) override;

private:
    void ShowSprite(const QString& sprite) override;
};

} // namespace MergedClient
} // namespace Nimbra
