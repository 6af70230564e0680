/*
 * Recolours a label on pointer enter and exit, through one filter that asks the virtual
 * `FollowsPointer` first.
 */
#include "framework/ui/TextColorHighlight.h"

namespace Nimbra::MergedClient {

TextColorHighlightTarget::TextColorHighlightTarget(Component& parent, const QString& path, Label text, QColor normal,
                                                   QColor highlight)
    : Component(parent, path), Color_Normal(normal), Color_Highlight(highlight), _text(std::move(text)) {
    _text.SetColor(Color_Normal);
    _button.OnEnter.Subscribe(*this, [this] { Follow(Color_Highlight); });
    _button.OnExit.Subscribe(*this, [this] { Follow(Color_Normal); });
}

void TextColorHighlightTarget::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    // Goes past `Follow`, which a subclass may already block by now. In the base class the pointer
    // can still highlight the label afterwards, because its `FollowsPointer` ignores this flag.
    if (!isEnabled)
        _text.SetColor(Color_Normal);
}

void TextColorHighlightTarget::Follow(const QColor& color) {
    if (FollowsPointer())
        _text.SetColor(color);
}

} // namespace Nimbra::MergedClient
