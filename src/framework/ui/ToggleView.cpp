/*
 * Turns clicks and pointer moves into writes to a toggle or a hover flag, and redraws from that
 * state. Followers hold no copy of the toggle: `Refresh` reads it anew, so the hover code can call
 * the same method as the toggle's subscription. The radio group works through the toggles' own
 * values too, so a toggle it turns off tells its followers as a click would.
 */
#include "framework/ui/ToggleView.h"

#include "engine/platform/Localization.h"

namespace Nimbra {

ToggleView::ToggleView(Component& parent, const QString& path, const QString& triggerTarget) : Component(parent, path) {
    if (triggerTarget.isEmpty())
        return;
    _triggerTarget.emplace(*this, triggerTarget).OnClick.Subscribe(*this, [this] {
        // `EnableToggle` is read at the click, so it can change after construction.
        if (EnableToggle)
            Toggle.Set(!Toggle.Get());
    });
}

void RadioGroupToggleView::OnWake() {
    for (ToggleView* view : _toggleViews) {
        view->Toggle.Subscribe(*this, [this, view](bool isOn) {
            for (ToggleView* other : _toggleViews) {
                // Turning B on sets A off, which enters this handler again with false and stops
                // there; without the `isOn` test, that second call would turn B off too.
                if (isOn && other != view)
                    other->Toggle.Set(false);
            }
        });
    }
}

ToggleTextColorView::ToggleTextColorView(ToggleView& toggleView, const QStringList& targetLabels, QColor disable,
                                         QColor active)
    : ToggleFollower(toggleView), Color_Disable(disable), Color_Active(active) {
    for (const QString& path : targetLabels)
        _targetLabels.emplace_back(*this, path);
}

void ToggleTextColorView::Refresh() {
    for (const Label& label : _targetLabels)
        label.SetColor(IsOn() ? Color_Active : Color_Disable);
}

ToggleImageHoverView::ToggleImageHoverView(ToggleView& toggleView, const QString& targetImage,
                                           const QString& pointerArea, ToggleSprites sprites, QString hover)
    : ToggleImageView(toggleView, targetImage, std::move(sprites)), Sprite_Hover(std::move(hover)),
      _pointerArea(*this, pointerArea) {
    _pointerArea.OnEnter.Subscribe(*this, [this] { SetPointerInBound(true); });
    _pointerArea.OnExit.Subscribe(*this, [this] { SetPointerInBound(false); });
}

void ToggleImageHoverView::Refresh() {
    // With `DontShowHoverWhileActive` set, a toggle that is on keeps its active sprite even under
    // the pointer.
    if (_isPointerInBound && !(DontShowHoverWhileActive && IsOn()))
        _targetImage.SetSprite(Sprite_Hover);
    else
        ToggleImageView::Refresh();
}

void ToggleImageHoverView::SetPointerInBound(bool isInBound) {
    _isPointerInBound = isInBound;
    Refresh();
}

void ToogleImageViewTranslated::Refresh() {
    const ToggleSprites& pair = _sprites.at(static_cast<std::size_t>(Localization::Instance().CurrentLanguage()));
    _targetImage.SetSprite(IsOn() ? pair.Sprite_Active : pair.Sprite_Disable);
}

} // namespace Nimbra
