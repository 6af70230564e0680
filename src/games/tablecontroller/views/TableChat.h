#pragma once

#include "engine/Engine.h"

namespace Nimbra::TableController {

class TableManager;

/// Chat and emoji. Only a seated player can send; what was sent shows when the server passes it round.
class TableChat : public Component {
public:
    explicit TableChat(TableManager& table);

    /// A player's line or a robot's.
    void BoardcastChat(const QString& username, const QString& chatText);
    void BoardcastEmoji(const QString& username, int emojiNumber);
    void BoardcastEmoji(std::int32_t connectionId, int emojiNumber);

    /// Closes the panel with the field. What was typed stays.
    void HideChatBackground() { _chatBackground.Hide(); }
    /// The chat and emoji buttons give way to a game that needs the bottom of the screen.
    void SetBarShown(bool isShown);

private:
    void ShowChatBackground();
    /// The Enter key: a line that is not sent stays in the field.
    void SendChat();
    /// The send button: the field is emptied in every case.
    void SendChatFromAndriod();
    void ShowEmojiPackage();
    void SendEmoji(int emojiNumber);

    TableManager& _table;
    Node _bottomBar{*this, "bottomBar"};
    Button _chatButton{_bottomBar, "chatButton"};
    Button _emojiButton{_bottomBar, "emojiButton"};
    Node _chatBackground{*this, "chatBackground"};
    Field _inputText{_chatBackground, "inputText"};
    Button _sendButton{_chatBackground, "sendButton"};
    Node _emojiPackage{*this, "emojiPackage"};
    Numbered<Button> _emojiButtons{_emojiPackage, "emoji"};
};

} // namespace Nimbra::TableController
