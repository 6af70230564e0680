/*
 * Connects five small panels to the poker client: each Construct subscribes handlers, and from
 * then on events drive the widgets. Chat and emoji start switched off, are enabled when the player
 * sits and disabled again when the seat is left; these two also send messages. The log, hand hint
 * and account panels take a const client and display what its events carry.
 */
#include "games/poker/wide/WebPanels.h"

#include "framework/ui/Extensions.h"

namespace Nimbra::Poker::Client {

void WebChatController::Construct(PokerClient& client) {
    SetInteractable(false);
    client.WhenYouSit(*this, [this] { SetInteractable(true); });
    client.YouLeaveSeat.Subscribe(*this, [this] {
        SetInteractable(false);
        _inputField.Text.Set({});
    });
    // Both handlers below keep a copy of this lambda, which holds the client by reference, so the
    // client has to stay alive as long as either can fire.
    const auto send = [this, &client] {
        client.SendMessage(ClientToServer::SendChat, _inputField.Text.Get());
        _inputField.Text.Set({});
    };
    _inputField.OnSubmit.Subscribe(*this, send);
    _sendChatButton.OnClick.Subscribe(*this, [this, send] {
        if (!_inputField.Text.Get().isEmpty())
            send();
    });
}

void WebSendEmojiController::Construct(PokerClient& client) {
    SetInteractable(false);
    client.WhenYouSit(*this, [this] { SetInteractable(true); });
    client.YouLeaveSeat.Subscribe(*this, [this] {
        SetInteractable(false);
        _emojiList.Hide();
    });
    _emojiButton.OnClick.Subscribe(*this, [this] { _emojiList.SetShown(!_emojiList.IsShown()); });
    // The number sent is one-based: the button at place 0 sends 1. The place is captured by value
    // because the loop variable changes.
    for (int place = 0; place < _emojis.Count(); ++place)
        _emojis[place].OnClick.Subscribe(
            *this, [&client, place] { client.SendMessage(ClientToServer::SendEmoji, place + 1); });
}

void WebGameLogController::Construct(const PokerClient& client) {
    client.GameLog.Subscribe(*this, &WebGameLogController::AddLine);
}

void WebGameLogController::AddLine(const QString& text) {
    Label(*_lines.Spawn(_contentRoot), ".").SetText(text);
    // One call adds one line, so removing one is enough: the 21st line pushes out the front one
    // and 20 remain.
    if (_lines.Count() > MostLines)
        _lines.All().front().Despawn();
    // The scroll finishes two frames later, so the routine is held in a member beyond this call.
    _scrolling = ScrollToBottom();
}

/// The new line has no place until the column has been laid out.
Routine WebGameLogController::ScrollToBottom() {
    co_await NextFrame();
    co_await NextFrame();
    // Lines shorter than the viewport would give a negative offset: 300 of content in a view of
    // 400 gives 0, while 900 gives 500.
    _scroller.Set("contentY", std::max(0.0, _contentRoot.GetSize().Height - _scroller.GetSize().Height));
}

void WebHandHintViewController::Construct(const PokerClient& client) {
    client.YourHandCardHint.Subscribe(*this, [this](const QString& hint) { _text.SetText(hint); });
    client.GameEndCleanUp.Subscribe(*this, [this] { _text.SetText({}); });
}

void WebUserNameAndAccountChipsController::Construct(const PokerClient& client) {
    client.OnValidatedByServer.Subscribe(*this, [this](const RoomInfo& room) { _userName.SetText(room.UserName); });
    client.UpdateAccountChips.Subscribe(
        *this, [this](const Decimal& chips) { _accountChips.SetText(Nimbra::Extensions::ToStringWithCommas(chips)); });
}

} // namespace Nimbra::Poker::Client
