#pragma once

#include "engine/Engine.h"
#include "framework/ui/PictureLoader.h"

namespace Nimbra::TableController {

class TableManager;

/// The colours behind a result in Capsa and Big Two.
inline constexpr QColor GainColor{255, 0, 0};
inline constexpr QColor LossColor{0, 0, 0};

/// What every seat of the family holds and shows: FamilySeat.qml. The table controller writes the fields, and the
/// seat draws them each frame. A game's seat adds its cards and chips.
class SeatView : public Component {
public:
    /// How long the server holds a seat for a buy-back or a request to continue.
    static constexpr int ReservedSeconds = 20;

    SeatView(Component& parent, const QString& path, TableManager& table);

    std::int32_t connectionId = 0;
    /// Empty for a free seat.
    QString username;
    Decimal money;
    std::int32_t betAmount = 0;
    bool submittedCards = false;
    /// The seat is reserved, and is left out of the deal.
    bool isAway = false;

    /// Its sit button was tapped.
    Event<> OnChosen;

    bool IsTaken() const { return !username.isEmpty(); }
    bool IsHeldBy(const QString& name) const { return IsTaken() && name == username; }
    /// Writes the occupant, and fetches the occupant's picture. Another name, or none, ends the reserved countdown.
    void Assign(std::int32_t id, const QString& name, const Decimal& seatMoney, std::int32_t bet);

    /// Dresses the seat as the dealer's if the room has one. For seat 0.
    void SetDealerSeat();
    void SetSeatButton();
    /// Starts the reserved countdown, in place of one that is running, or ends it.
    void SetReservedText(bool activate, int duration = ReservedSeconds);
    /// The middle of the slot where the seat's status and result stand, on the canvas.
    Point StatusPlace() const { return _reservedText.WorldPosition(); }
    void CreateChatBubble(const QString& text);
    /// Replaces the seat's emoji. An unknown number shows nothing.
    void CreateEmoji(int emojiNumber);

    /// The amount alone.
    void ShowAmount(const QString& amountText, const QColor& backgroundColor);
    /// The amount, with the winner sign if it is neither a loss nor a bare zero.
    void ShowWinLoseAmount(const QString& amountText, const QColor& backgroundColor);
    /// As `ShowWinLoseAmount`, and both go `duration` from now, unless the round ends first.
    void ShowWinLoseAmountFor(const QString& amountText, const QColor& backgroundColor, Seconds duration);
    /// The amount alone, two seconds from now: a side bet's result, after the main one has been read. A loss takes away
    /// the winner sign of a win still on show.
    Task ShowWinLoseAmountDelay(const QString& amountText, const QColor& backgroundColor);
    void HideWinLoseAmount();
    void ShowScore(const QString& scoreText, bool isWin);

    /// The table controller calls it at the end of each frame.
    virtual void Redraw();
    /// Clears what the round has left on the seat, and stops `_round`.
    virtual void Restart();

protected:
    virtual QString ReservedLabel(int secondsLeft) const;

    TableManager& _table;
    Node _profile{*this, "profile"};
    /// The sequences that must not outlast the round.
    TaskGroup _round;

private:
    /// Neither a loss nor a bare zero.
    [[nodiscard]] bool IsAWin(const QString& amountText) const;

    PictureLoader _profilePicture{*this, "profilePicture"};
    Label _userNameText{*this, "userNameText"};
    Label _moneyText{*this, "moneyText"};
    Button _seatButton{*this, "seatButton"};
    Label _reservedText{*this, "reservedText"};
    Node _submittedCardsImage{*this, "submittedCardsImage"};
    Node _winLoseAmount{*this, "winLoseAmount"};
    Node _winnerSign{*this, "winnerSign"};
    Node _scorePanel{*this, "scorePanel"};
    Picture _emoji{*this, "emoji"};
    Node _bubblePlace{*this, "bubblePlace"};
    /// The table's layer above every seat, where the seat's bubbles are made over its bubble place.
    Node _remarks;
    Template<> _chatBubbles{*this, "chatBubbleTemplate"};
    TaskSlot _reservedCountdown;
    TaskSlot _emojiAnimation;
    /// What the money was last written out as, since it is shown anew at every frame.
    struct {
        Decimal Amount;
        bool IsUsd = false;
        QString Text;
    } _shownMoney;
};

} // namespace Nimbra::TableController
