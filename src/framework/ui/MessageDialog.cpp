#include "framework/ui/MessageDialog.h"

namespace Nimbra {

MessageDialog::MessageDialog(Component& parent, const QString& path) : Component(parent, path) {
    _okButton.OnClick.Subscribe(*this, &MessageDialog::HandleOk);
}

void MessageDialog::ShowMessage(const QString& text, std::function<void()> onOk) {
    _messageText.SetText(text);
    _onOk = std::move(onOk);
    Show();
}

void MessageDialog::HandleOk() {
    Hide();
    // Taken out first, since the action may show the next message.
    if (const auto action = std::exchange(_onOk, {}))
        action();
}

} // namespace Nimbra
