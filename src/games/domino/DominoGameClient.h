#pragma once

#include "framework/ui/SliderTextCompoundView.h"
#include "games/domino/protocol/OpCodes.h"
#include "games/dominotable/TableBase.h"
#include "games/dominotable/views/BonusChoice.h"

namespace Nimbra::DominoPlayer {

using namespace DominoTable;

/// A pot of the table: its amount label and its chips. Index 0 is the main pot.
class PotView : public ChipPile {
public:
    PotView(Component& parent, const QString& path, Template<ChipView>& chips)
        : ChipPile(parent, path, chips, PileLayout::Pot) {}

    Decimal totalChipAmount;
    /// A redraw waiting in a sequence; paying the pot or clearing the table cancels it.
    TaskSlot PendingRedraw;

    /// Draws `totalChipAmount` as chips and writes it on the label.
    void UpdateChip(const QString& amountText);
};

/// The raise button of the turn bar, `m_ToggleRaise`: it opens and closes the raise slider, which is closed whenever
/// the button comes into view.
class RaiseToggle : public Component {
public:
    explicit RaiseToggle(Component& table);

    void ActivateRaiseBar() const;
    /// Puts the raise slider away, as when chat opens over its place.
    void Close() const { ShowBar(false); }

private:
    void OnShown() override;
    void ShowBar(bool isShown) const;

    Button RaiseBtn{*this, "."};
    Node RaiseBar;
};

/// The six-seat Domino QiuQiu table: DominoPlayer.qml. It owns the table's state, handles every message of the game
/// server in one place and writes into its widgets directly.
class DominoGameClient final : public DominoTableBase {
public:
    DominoGameClient(Component& scene, Platform& platform, DominoClient& client);

    // The player's actions, each sent at most once a turn.
    void CheckCard();
    void CallCard();
    void FoldCard();
    void RaiseCard();
    void RaiseCardDirect(const Decimal& value);
    void AllInCard();

private:
    using Op = ServerToClientOpCode;
    using Request = ClientToServerOpCode;
    enum class PreTurn { None, Check, Call, Fold, CheckFold };
    /// The table's sounds, by the server's numbering of them.
    enum Clip {
        RaiseClip = 0,
        FoldClip = 1,
        DealClip = 3,
        CheckClip = 4,
        CallClip = 5,
        WinClip = 6,
        ShowClip = 7,
        PrizeClip = 8
    };

    void SetUpRoom(const JoinedGameServerPacket& packet) override;
    AmountRange BuyInRange(int seat) const override;
    std::optional<AmountRange> BuyBackRange() const override;
    std::optional<AmountRange> TopUpRange() const override;
    void OnLeaveSeat() override;
    void OnSeatGranted(bool roundStart) override;
    void ShowFailedSeatNotice() override { _failedSeatDialog.Show(); }
    void OnUpdate() override;

    void BindSeatMessages();
    void BindRoundMessages();
    void BindBettingMessages();
    void BindEndMessages();
    void BindReconnectionMessages();
    void SetSteps(int blind);

    // The table routines.
    void RemoveOthersCard();
    void RemoveMyCard();
    void RemoveAllChip();
    void ResetToggle();
    void ResetCardList();
    void ResetTurnBar();
    void EndCurrent();
    void StopTimers();
    void HideAllMarks();
    void HideActionMarks(DominoSeat& seat);
    void CheckMinimumPlayer();
    void ShowTileAt(const PentInt32Packet& packet, bool showsTotals);
    void SetChipStack(int seat, const Decimal& amount, ChipPile::Arrival arrival = ChipPile::Arrival::Flies);
    void CombineChip(int pot, const Decimal& potMoney, int potCount);
    Routine DelaySpawn(int potCount);
    void JoinSpawn(int potCount);
    void ReturnExtraMoney(int seat, const Decimal& remaining);
    void BindChip(int seat);
    Routine ChipDistibute(int pot, int winner);
    void SeatBet(const QuadInt32Packet& bet, bool isRaise);
    void ShowBubble(DominoSeat& seat, const QString& key);
    void BuyBonusIfChosen(int seat);
    void ChoosePreTurn(PreTurn choice, bool isOn);
    Routine BetTurn();
    void PlaySound(int clip);
    PotView& PotAt(std::int64_t pot);
    [[nodiscard]] bool TakeAction();
    [[nodiscard]] Decimal InRoomUnits(const Decimal& value) const;

    Node _dealerPos{*this, "dealerPos"};
    MessageDialog _failedSeatDialog{*this, "failedSeatDialog"};
    /// The player's own tiles, `CardHolder_Player`, with their slots.
    Node playerCardHolder{*this, "playerCardHolder"};
    /// Its tiles, in their slots' order.
    std::vector<Handle<PooledTile>> _ownTiles;
    static constexpr std::array<double, 4> CARD_POSX{-130, -47, 49, 132};
    Numbered<PotView> _pots{*this, "pot", _chipTemplate};
    Node _inRound{*this, "inRound"};
    Node _waitNextRound{*this, "waitNextRound"};
    Node _minimumPlayer{*this, "minimumPlayer"};
    Node _startCountdown{*this, "startCountdown"};
    Label _startCountdownText{*this, "startCountdown/text"};
    Picture _startCountdownRing{*this, "startCountdown/ring"};
    Label _cardTotal01{*this, "cardTotal01"};
    Label _cardTotal02{*this, "cardTotal02"};

    Node _preTurn{*this, "preTurn"};
    Toggle _checkToggle{*this, "preTurn/Check"};
    Toggle _callToggle{*this, "preTurn/Call"};
    Toggle _foldToggle{*this, "preTurn/Fold"};
    Toggle _checkFoldToggle{*this, "preTurn/Check_Fold"};
    Node _raiseBar{*this, "raiseBar"};
    Button _checkButton{*this, "raiseBar/checkButton"};
    Button _callButton{*this, "raiseBar/callButton"};
    Button _foldButton{*this, "raiseBar/foldButton"};
    Button _raiseButton{*this, "raiseBar/raiseButton"};
    Button _allInButton{*this, "raiseBar/allInButton"};
    Button _minButton{*this, "raiseBar/minButton"};
    Button _halfButton{*this, "raiseBar/halfButton"};
    Button _threeQuarterButton{*this, "raiseBar/threeQuarterButton"};
    Button _maxButton{*this, "raiseBar/maxButton"};
    SliderTextCompoundView _raiseSlider{*this, "raiseBar/raiseSlider"};
    RaiseToggle _raiseToggle{*this};
    Button _chatButton{*this, "chatButton"};

    BonusChoice _bonus{*this};

    Decimal minRaise;
    int total01 = 0;
    int total02 = 0;
    // Whether the server has sent the own arranged totals this round; until then the totals are no hand's.
    bool totalsArranged = false;
    std::int32_t gameId = 0;
    int _blind = 0;
    int _minBuy = 0;
    int _maxBuy = 0;
    int bonusSliderIncrementValue = 1;
    int mMinBonus = 0;
    int mMaxBonus = 0;
    Decimal _step = 1;
    bool isRaise = false;
    bool turnToBet = false;
    PreTurn _preTurnChoice = PreTurn::None;
    bool turnAction = false;
    double _countdownLength = 0;
    double _countdownLeft = 0;
    TaskSlot _turn;
    TaskGroup _payouts;
};

} // namespace Nimbra::DominoPlayer
