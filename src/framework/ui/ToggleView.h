#pragma once

#include "engine/platform/LanguageTable.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Displays.h"

namespace Nimbra {

/// An on/off state that a click flips. The followers below show it; they are made with it as their parent, and their
/// paths start at its node.
class ToggleView : public Component {
public:
    /// `triggerTarget` is the path of the button below `path`: "." for that node itself, empty for none.
    ToggleView(Component& parent, const QString& path, const QString& triggerTarget = {});

    Reactive<bool> Toggle;
    /// Whether clicks count. Code can set `Toggle` in any case.
    bool EnableToggle = true;

private:
    std::optional<Button> _triggerTarget;
};

/// Keeps at most one of its toggles on. A click may still turn that one off.
class RadioGroupToggleView : public Component {
public:
    RadioGroupToggleView(Component& parent, std::vector<ToggleView*> toggleViews)
        : Component(parent, "."), _toggleViews(std::move(toggleViews)) {}

private:
    void OnWake() override;

    std::vector<ToggleView*> _toggleViews;
};

/// Shows a toggle's state when it wakes, and at each change.
class ToggleFollower : public Component {
protected:
    explicit ToggleFollower(ToggleView& toggleView) : Component(toggleView, "."), _toggleView(toggleView) {}

    bool IsOn() const { return _toggleView.Toggle.Get(); }
    virtual void Refresh() = 0;

private:
    void OnWake() final { _toggleView.Toggle.Subscribe(*this, &ToggleFollower::Refresh); }

    ToggleView& _toggleView;
};

/// A node that is shown while the toggle is on.
class ToggleActiveObject : public ToggleFollower {
public:
    ToggleActiveObject(ToggleView& toggleView, const QString& target)
        : ToggleFollower(toggleView), _target(*this, target) {}

private:
    void Refresh() override { _target.SetShown(IsOn()); }

    Node _target;
};

/// Labels whose colour follows the toggle.
class ToggleTextColorView : public ToggleFollower {
public:
    ToggleTextColorView(ToggleView& toggleView, const QStringList& targetLabels, QColor disable, QColor active);

    QColor Color_Disable;
    QColor Color_Active;

private:
    void Refresh() override;

    std::vector<Label> _targetLabels;
};

struct ToggleSprites {
    QString Sprite_Disable;
    QString Sprite_Active;
};

/// A picture that follows the toggle.
class ToggleImageView : public ToggleFollower, public ToggleSprites {
public:
    ToggleImageView(ToggleView& toggleView, const QString& targetImage, ToggleSprites sprites)
        : ToggleFollower(toggleView), ToggleSprites(std::move(sprites)), _targetImage(*this, targetImage) {}

protected:
    void Refresh() override { _targetImage.SetSprite(IsOn() ? Sprite_Active : Sprite_Disable); }

    Picture _targetImage;
};

/// The same, with a third look while the pointer is over `pointerArea`, a button that covers the picture.
class ToggleImageHoverView : public ToggleImageView {
public:
    ToggleImageHoverView(ToggleView& toggleView, const QString& targetImage, const QString& pointerArea,
                         ToggleSprites sprites, QString hover);

    QString Sprite_Hover;
    bool DontShowHoverWhileActive = false;

private:
    void Refresh() override;
    void OnHidden() override { SetPointerInBound(false); }
    void SetPointerInBound(bool isInBound);

    Button _pointerArea;
    bool _isPointerInBound = false;
};

/// A picture with a pair of sprites for each language. The language is looked up when the toggle changes.
class ToogleImageViewTranslated : public ToggleFollower {
public:
    /// In the order of `Languages`.
    using Sprites = std::array<ToggleSprites, Languages.size()>;

    ToogleImageViewTranslated(ToggleView& toggleView, const QString& targetImage, Sprites sprites)
        : ToggleFollower(toggleView), _targetImage(*this, targetImage), _sprites(std::move(sprites)) {}

private:
    void Refresh() override;

    Picture _targetImage;
    Sprites _sprites;
};

} // namespace Nimbra
