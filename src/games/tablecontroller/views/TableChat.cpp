/*
 * Sends the player's chat and emoji to the server, and puts incoming ones on the sender's seat.
 * Sending draws nothing here: a bubble or emoji appears only through the `Boardcast` methods,
 * which look for the seat by name or connection. The chat panel and the emoji panel share the
 * space, so opening one closes the other.
 */
#include "games/tablecontroller/views/TableChat.h"

#include "games/tablecontroller/TableClient.h"
#include "games/tablecontroller/TableManager.h"

namespace Nimbra::TableController {
namespace {

bool FitsTheWire(const QString& text) {
    // The limit is on UTF-8 bytes, not characters: up to 32767 of them, and a letter such as "é"
    // takes two.
    return std::in_range<std::int16_t>(text.toUtf8().size());
}

} // namespace

TableChat::TableChat(TableManager& table) : Component(table, "."), _table(table) {
    _chatButton.OnClick.Subscribe(*this, &TableChat::ShowChatBackground);
    _sendButton.OnClick.Subscribe(*this, &TableChat::SendChatFromAndriod);
    // Enter needs no check of the panel here, since `SendChat` ignores an empty field and a player
    // who is not seated.
    table.Services.Input.OnKeyPressed.Subscribe(*this, [this](Qt::Key key) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            SendChat();
    });
    _emojiButton.OnClick.Subscribe(*this, &TableChat::ShowEmojiPackage);
    for (int number = 0; number < _emojiButtons.Count(); ++number)
        _emojiButtons[number].OnClick.Subscribe(*this, [this, number] { SendEmoji(number); });
}

void TableChat::BoardcastChat(const QString& username, const QString& chatText) {
    for (SeatView* seat : _table.Seats()) {
        if (seat->IsHeldBy(username))
            seat->CreateChatBubble(chatText);
    }
}

void TableChat::BoardcastEmoji(const QString& username, int emojiNumber) {
    for (SeatView* seat : _table.Seats()) {
        if (seat->IsHeldBy(username))
            seat->CreateEmoji(emojiNumber);
    }
}

void TableChat::BoardcastEmoji(std::int32_t connectionId, int emojiNumber) {
    for (SeatView* seat : _table.Seats()) {
        // The id alone is not enough: a seat nobody has taken yet has id 0, which would match a
        // sender with that id.
        if (seat->IsTaken() && seat->connectionId == connectionId)
            seat->CreateEmoji(emojiNumber);
    }
}

void TableChat::SetBarShown(bool isShown) {
    _bottomBar.SetShown(isShown);
    if (!isShown) {
        // The panels lie outside the bar, so hiding the bar would leave them open.
        _chatBackground.Hide();
        _emojiPackage.Hide();
    }
}

void TableChat::ShowChatBackground() {
    _emojiPackage.Hide();
    _chatBackground.SetShown(!_chatBackground.IsShown());
    if (_chatBackground.IsShown())
        _inputText.Focus();
}

void TableChat::SendChat() {
    const QString text = _inputText.Text.Get();
    if (text.isEmpty() || !_table.isSitting || !FitsTheWire(text))
        return;
    _table.server->SendChat(_table.username, text);
    // Emptied only once the line is sent; the early return above keeps the text for another try.
    _inputText.Text.Set({});
    HideChatBackground();
}

void TableChat::SendChatFromAndriod() {
    SendChat();
    _inputText.Text.Set({});
}

void TableChat::ShowEmojiPackage() {
    HideChatBackground();
    _emojiPackage.SetShown(!_emojiPackage.IsShown());
}

void TableChat::SendEmoji(int emojiNumber) {
    if (!_table.isSitting)
        return;
    _table.server->SendEmoji(emojiNumber);
    _emojiPackage.Hide();
}

} // namespace Nimbra::TableController
