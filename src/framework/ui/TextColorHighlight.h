#pragma once

#include "engine/Engine.h"

namespace Nimbra::MergedClient {

/// Gives a label another colour while the pointer is over the button at `path`.
class TextColorHighlightTarget : public Component {
public:
    TextColorHighlightTarget(Component& parent, const QString& path, Label text, QColor normal, QColor highlight);

    QColor Color_Normal;
    QColor Color_Highlight;

    /// Turning it off gives the label its normal colour.
    void SetEnabled(bool isEnabled);

protected:
    [[nodiscard]] virtual bool FollowsPointer() const { return true; }
    bool _isEnabled = true;

private:
    void OnHidden() override { _text.SetColor(Color_Normal); }
    void Follow(const QColor& color);

    Button _button{*this, "."};
    Label _text;
};

/// The same for the button's own part "label". It ignores the pointer while it is turned off.
class TextColorHighlight : public TextColorHighlightTarget {
public:
    TextColorHighlight(Component& parent, const QString& path, QColor normal, QColor highlight)
        : TextColorHighlightTarget(parent, path, Label(parent, path + "/label"), normal, highlight) {}

private:
    [[nodiscard]] bool FollowsPointer() const override { return _isEnabled; }
};

} // namespace Nimbra::MergedClient
