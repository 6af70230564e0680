#pragma once

#include "engine/Engine.h"
#include "games/poker/PokerClient.h"

// The smaller panels of a wide screen. Those that need a seat are switched off, and so dimmed, without one.

namespace Nimbra::Poker::Client {

/// The chat field and its button. Enter sends; leaving the field does not.
class WebChatController : public Component {
public:
    using Component::Component;

    void Construct(PokerClient& client);

private:
    Field _inputField{*this, "chatField"};
    Button _sendChatButton{*this, "sendChatButton"};
};

/// The button that opens the list of emoji. The list stays open after one is sent.
class WebSendEmojiController : public Component {
public:
    using Component::Component;

    void Construct(PokerClient& client);

private:
    Button _emojiButton{*this, "emojiButton"};
    Node _emojiList{*this, "emojiList"};
    Numbered<Button> _emojis{_emojiList, "emoji"};
};

/// The last lines of the game's log, as the server wrote them.
class WebGameLogController : public Component {
public:
    static constexpr int MostLines = 20;

    using Component::Component;

    void Construct(const PokerClient& client);

private:
    void AddLine(const QString& text);
    Routine ScrollToBottom();

    Node _scroller{*this, "logScroller"};
    Node _contentRoot{*this, "logLines"};
    Pool<> _lines{*this, "logLineTemplate"};
    TaskSlot _scrolling;
};

/// What the server says the player holds.
class WebHandHintViewController : public Component {
public:
    using Component::Component;

    void Construct(const PokerClient& client);

private:
    Label _text{*this, "."};
};

/// Adds nothing to its button, which the wide screen leaves to the phone's controller.
using WebStandUpController = Component;

/// The player's name, and their money in whole units.
class WebUserNameAndAccountChipsController : public Component {
public:
    using Component::Component;

    void Construct(const PokerClient& client);

private:
    Label _userName{*this, "accountName"};
    Label _accountChips{*this, "accountChips"};
};

} // namespace Nimbra::Poker::Client
