#include "games/tablecontroller/views/SeatView.h"

#include "framework/ui/Art.h"
#include "framework/ui/Countdown.h"
#include "games/tablecontroller/TableManager.h"

namespace Nimbra::TableController {
namespace {

/// How long a chat bubble or an emoji stays.
constexpr Seconds RemarkTime = 5s;
constexpr Seconds EmojiFrameTime = 0.05s;
constexpr Seconds LateResultDelay = 2s;

} // namespace

SeatView::SeatView(Component& parent, const QString& path, TableManager& table)
    : Component(parent, path), _table(table), _remarks(table, "remarks") {
    _seatButton.OnClick.Subscribe(*this, [this] { OnChosen.Raise(); });
}

void SeatView::Assign(std::int32_t id, const QString& name, const Decimal& seatMoney, std::int32_t bet) {
    // A seat held for a player is held no more once the player has left it, emptied or taken by another: its
    // countdown ends then, so that it never stands beside the seat's Sit, nor over somebody else.
    if (name != username)
        SetReservedText(false);
    connectionId = id;
    username = name;
    money = seatMoney;
    betAmount = bet;
    _profilePicture.LoadProfileOf(_table.Services.Http, name);
}

void SeatView::Redraw() {
    _profile.SetShown(IsTaken());
    _profile.SetIfChanged("highlighted", _table.IsMe(username));
    _userNameText.SetText(username);
    if (_shownMoney.Text.isEmpty() || _shownMoney.Amount != money || _shownMoney.IsUsd != _table.IsUsd())
        _shownMoney = {money, _table.IsUsd(), _table.MoneyText(money)};
    _moneyText.SetText(IsTaken() ? _shownMoney.Text : QString());
    _submittedCardsImage.SetShown(submittedCards);
}

void SeatView::SetDealerSeat() {
    Set("isDealerSeat", _table.Room.IsDealerRoom);
}

void SeatView::SetSeatButton() {
    _seatButton.SetShown(!_table.isSitting && !IsTaken());
}

QString SeatView::ReservedLabel(int secondsLeft) const {
    return Tr("^reserved") + u'\n' + QString::number(secondsLeft);
}

void SeatView::SetReservedText(bool activate, int duration) {
    _reservedCountdown.Stop();
    _reservedText.SetShown(activate);
    if (!activate)
        return;
    _reservedCountdown = CountDown(*this, duration, [this](int left) { _reservedText.SetText(ReservedLabel(left)); });
    _reservedCountdown.Current().Then(*this, [this] { _reservedText.Hide(); });
}

void SeatView::CreateChatBubble(const QString& text) {
    const Handle<Component> bubble = _chatBubbles.Spawn(_remarks);
    bubble->SetWorldPosition(_bubblePlace.WorldPosition());
    Label(*bubble, "bubbleText").SetText(text);
    After(RemarkTime, [bubble] { bubble.Despawn(); });
}

void SeatView::CreateEmoji(int emojiNumber) {
    _emojiAnimation.Stop();
    _emoji.SetShown(!Art::Emoji(emojiNumber).isEmpty());
    if (!_emoji.IsShown())
        return;
    _emojiAnimation = Animate(RemarkTime, Ease::Linear, [this, emojiNumber](double progress) {
        _emoji.SetSprite(Art::Emoji(emojiNumber, static_cast<int>(progress * (RemarkTime / EmojiFrameTime))));
    });
    _emojiAnimation.Current().Then(*this, [this] { _emoji.Hide(); });
}

void SeatView::ShowAmount(const QString& amountText, const QColor& backgroundColor) {
    // The result pill's tone, in the order of its own, takes the table's colour for it: so a pill's fill always reads
    // as its tone, in the colours of the table's family.
    enum class Tone { Won, Lost, Even };
    const Tone tone = amountText.contains(u'-') ? Tone::Lost : IsAWin(amountText) ? Tone::Won : Tone::Even;
    static constexpr const char* ColourOf[] = {"wonColor", "lostColor", "evenColor"};
    _winLoseAmount.Set(ColourOf[static_cast<int>(tone)], backgroundColor);
    _winLoseAmount.Set("tone", static_cast<int>(tone));
    _winLoseAmount.Set("text", amountText);
    _winLoseAmount.Show();
}

bool SeatView::IsAWin(const QString& amountText) const {
    return !amountText.contains(u'-') && amountText != _table.MoneyText(0);
}

void SeatView::ShowWinLoseAmount(const QString& amountText, const QColor& backgroundColor) {
    // A loss or a push that follows a win still on show takes its ribbon away.
    _winnerSign.SetShown(IsAWin(amountText));
    ShowAmount(amountText, backgroundColor);
}

void SeatView::ShowWinLoseAmountFor(const QString& amountText, const QColor& backgroundColor, Seconds duration) {
    ShowWinLoseAmount(amountText, backgroundColor);
    _round.Add(After(duration, [this] { HideWinLoseAmount(); }));
}

Task SeatView::ShowWinLoseAmountDelay(const QString& amountText, const QColor& backgroundColor) {
    // A late result shows no ribbon of its own, but a late loss takes away the ribbon of a win still on show.
    return _round.Add(After(LateResultDelay, [=, this] {
        if (!IsAWin(amountText))
            _winnerSign.Hide();
        ShowAmount(amountText, backgroundColor);
    }));
}

void SeatView::HideWinLoseAmount() {
    _winLoseAmount.Hide();
    _winnerSign.Hide();
}

void SeatView::ShowScore(const QString& scoreText, bool isWin) {
    _scorePanel.Set("text", scoreText);
    _scorePanel.Set("isWin", isWin);
    // On the same colours as the amount, so that red means a gain wherever a result is shown.
    _scorePanel.Set("color", isWin ? GainColor : LossColor);
    _scorePanel.Show();
}

void SeatView::Restart() {
    _round.StopAll();
    betAmount = 0;
    submittedCards = false;
    HideWinLoseAmount();
    _scorePanel.Hide();
}

} // namespace Nimbra::TableController
