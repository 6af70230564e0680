#pragma once

#include "framework/ui/PictureLoader.h"
#include "games/dominotable/views/ChatBox.h"
#include "games/dominotable/views/Chips.h"
#include "games/dominotable/views/TilePool.h"
#include "room/views/Announcers.h"
#include "room/views/PlayerTurnCountdown.h"

namespace Nimbra::DominoTable {

/// A face-up tile, or a card of the three-card table: a picture whose id the table writes.
class TileView : public Picture {
public:
    using Picture::Picture;
    void ShowFace(const Faces& faces, int id) const;
    void ShowBack(const Faces& faces) const;
};

/// One seat of a domino or banker table: DominoSeat.qml. The table writes its record and its views directly.
class DominoSeat : public Component {
public:
    /// The seat's face-down tiles come from `pool`.
    DominoSeat(Component& parent, const QString& path, Template<ChipView>& chips, CardPool& pool);

    // The seat's record.
    QString userName;
    Decimal tableMoney;
    Decimal betMoney;
    bool isOccupied = false;
    /// The tiles shown at the show-down, in the order they came.
    std::vector<int> PlayerCard;

    /// Its take-this-seat button was tapped.
    Event<> OnChosen;

    [[nodiscard]] bool IsTaken() const { return !userName.isEmpty(); }
    /// What the seat's tiles show, and the pool's; domino tiles unless a table says otherwise.
    void UseFaces(const Faces& faces);

    /// The occupant, the money text and the picture.
    void Assign(const QString& name, const Decimal& money, const QString& moneyText, IHttp& http);
    void Vacate();
    void ShowMoney(const QString& moneyText) const { _userMoney.SetText(moneyText); }
    void ShowSeatButton(bool isShown) const { _seatBtn.SetShown(isShown); }

    /// The turn's ring: `betTime` seconds long, `remaining` of them left.
    void StartTimer(double betTime, double remaining);
    void StopTimer();
    [[nodiscard]] bool IsTimerRunning() const { return _timer.IsShown(); }

    enum class Mark { Fold, Check, Call, Raise, AllIn };
    void ShowMark(Mark mark) const;
    void HideMarks(std::initializer_list<Mark> marks) const;
    void HideAllMarks() const;

    /// A tile of the pool dealt from `from`, a place on the canvas, into the next face-down slot. False when all slots
    /// are full or the pool has none left.
    bool DealHidden(Point from);
    /// Face-down tiles at once, for a player who joins in mid-round.
    void PlaceHidden(int count);
    /// Gives the face-down tiles back to the pool.
    void HideHidden();
    /// Turns the face-down tiles of a seat that has folded, and any placed later this round, to the folded back,
    /// until they are taken back.
    void ShowFolded();
    [[nodiscard]] int HiddenCount() const;
    /// Stands the face-down tiles in their slots again, once the seat has moved to a place on the other side.
    void StandHidden() const { StandInSlots(_cardHolder, HiddenSlots()); }

    /// The face-up slots.
    [[nodiscard]] int ShownSlotCount() const { return _shownTiles.Count(); }
    void ShowTileAt(int slot, int id);
    /// Nothing when every slot is shown already.
    void ShowInFirstFreeSlot(int id);
    void HideShown();

    void ShowTotals(std::optional<int> first, std::optional<int> second);
    void HideTotals();
    void ShowSpecialHand(const QString& label);
    /// The name of the seat's hand, at a table that has one.
    void ShowHandHint(const QString& text) const;
    void HideHandHint() const { _handRank.Hide(); }
    void ShowWinner(bool isShown) const { _winnerSign.SetShown(isShown); }
    /// The banker's mark, at a table that has a banker.
    void ShowDealerMark(bool isShown) const { _dealerMark.SetShown(isShown); }

    ChatBox BetResult{*this, "betResult"};
    ChatBox ChatBubble{*this, "chatBox"};
    ChipPile Chips;
    m_WinAmount WinAmount{*this, "winAmount"};
    /// The seat's panel, which covers and blocks the seat button while someone sits.
    Node Panel{*this, "profile"};
    /// Where chips paid to the seat land: under its plate, so that none shows between its picture and its name.
    Node Purse{*this, "purse"};

private:
    void OnUpdate() override;

    Button _seatBtn{*this, "seatButton"};
    Label _userName{*this, "profile/nameText"};
    Label _userMoney{*this, "profile/moneyText"};
    PictureLoader _profilePicture{*this, "profile/avatar"};
    Picture _timer{*this, "timer"};
    PlayerTurnCountdown _timerColour{*this, "timer"};
    CardPool& _pool;
    Node _cardHolder{*this, "cardHolder"};
    /// The face-down slots from the one next to the plate outwards, for the side the seat's tiles lie on now: a row
    /// that is not full then still stands by its own plate.
    [[nodiscard]] std::vector<double> HiddenSlots() const;
    Numbered<TileView> _shownTiles{*this, "shown"};
    Label _point01{*this, "point01"};
    Label _point02{*this, "point02"};
    Label _jackpotTypeText{*this, "jackpotTypeText"};
    Node _winnerSign{*this, "winnerSign"};
    Node _dealerMark{*this, "dealerMark"};
    Label _handRank{*this, "handRank"};
    Faces _faces = DominoFaces();
    bool _folded = false;
    Numbered<Node> _marks{*this, "mark"};
    double _betTime = 0;
    double _remaining = 0;
};

} // namespace Nimbra::DominoTable
