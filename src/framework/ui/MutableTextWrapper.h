#pragma once

#include "engine/widgets/Controls.h"
#include "engine/widgets/Displays.h"

namespace Nimbra {

/// A label or a field, seen as one reactive text. It is ready for use as soon as it is made.
class MutableTextWrapper : public Scope {
public:
    virtual Reactive<QString>& Text() = 0;
};

class RichTextWrapper final : public MutableTextWrapper {
public:
    RichTextWrapper(const Node& parent, const QString& path) : _label(parent, path), _text(_label.Text()) {
        _text.SubscribeToChanges(*this, [this](const QString& text) { _label.SetText(text); });
    }

    Reactive<QString>& Text() override { return _text; }

private:
    Label _label;
    Reactive<QString> _text;
};

/// What the player types reaches `Text` too.
class RichTextInputFieldWrapper final : public MutableTextWrapper {
public:
    RichTextInputFieldWrapper(const Node& parent, const QString& path) : InputField(parent, path) {}

    Reactive<QString>& Text() override { return InputField.Text; }

    Field InputField;
};

} // namespace Nimbra
