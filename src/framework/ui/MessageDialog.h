#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Displays.h"

namespace Nimbra {

/// A text and an OK button that closes it: MessageDialog.qml. `Show()` opens it with the text that it has.
class MessageDialog : public Component {
public:
    MessageDialog(Component& parent, const QString& path);

    /// Shows `text` as it stands, in place of any message that is up. OK closes the dialog and then runs `onOk`.
    void ShowMessage(const QString& text, std::function<void()> onOk = {});

private:
    void HandleOk();

    Label _messageText{*this, "messageText"};
    Button _okButton{*this, "okButton"};
    std::function<void()> _onOk;
};

} // namespace Nimbra
