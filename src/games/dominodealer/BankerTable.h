#pragma once

#include "framework/ui/PlayNowDropdown.h"
#include "games/dominodealer/protocol/OpCodes.h"
#include "games/dominodealer/protocol/ThreeCardPackets.h"
#include "games/dominotable/TableBase.h"
#include "games/dominotable/views/BonusChoice.h"
#include "games/dominotable/views/PeekBlock.h"

namespace Nimbra::DominoDealer {

using namespace DominoTable;

/// What sets the three banker rooms apart.
struct BankerRoom {
    /// Seat 0 is the banker's seat, and a quick seat has its own request.
    bool ceme = false;
    /// Ceme Adu: head to head, with no banker, no bonus and results shown as they come.
    bool adu = false;
    /// Three Card Poker: three playing cards a seat, hand hints, and results that always wait for their payout. Its
    /// dealer rooms are `ceme`, its player rooms `adu`.
    bool threeCard = false;
};

/// One seat's result against the banker.
struct WinnerPlayer {
    int seatNumb{};
    Decimal winAmount;
    Decimal seatMoney;
};

/// The eight-seat banker domino table: Domino Dealer, Ceme and Ceme Adu (DominoDealer.qml). Players bet against the
/// banker's seat with chips during a betting window, each gets two tiles, and the banker settles with every bettor.
class DominoGameClientDominoDealer final : public DominoTableBase {
public:
    DominoGameClientDominoDealer(Component& scene, Platform& platform, DominoClient& client, BankerRoom room);
    /// The viewer's quick-seat list, which the server's answer to a seat or quick-seat request closes.
    void Construct(PlayNowDropdown& quickSeatList) { _quickSeatList = &quickSeatList; }

    // The player's bets, each sent as the whole bet.
    void SendChip(const Decimal& chip);
    void ClearBet();
    void LastBet();
    /// Flips whether the next windows repeat the last bet; the toggle's mark shows exactly while they do.
    void ToggleLastBet();
    void ShowCard();
    /// Swaps the first two own tiles or cards while the left block turns over; nothing with fewer than two or during
    /// a flip.
    void FlipCard();
    void SendNewDealer();
    /// A test of the three-card server's free jackpot. No control of the table sends it.
    void TestFreeJackpot(std::int32_t number);

    [[nodiscard]] const Decimal& CurrentBet() const { return currentBet; }
    [[nodiscard]] int DealerSeat() const { return dealerSeat; }

private:
    using Op = ServerToClientOpCode;
    using Request = ClientToServerOpCode;
    enum Clip { ChipClip, DealClip, PayoutClip, RevealClip, BonusClip };

    void SetUpRoom(const JoinedGameServerPacket& packet) override;
    AmountRange BuyInRange(int seat) const override;
    std::optional<AmountRange> BuyBackRange() const override;
    std::optional<AmountRange> TopUpRange() const override;
    bool QuickSeatOffersBanker() const override { return _room.ceme; }
    bool QuickSeatShowsBankersMinimum() const override { return !_room.adu; }
    void OnLeaveSeat() override;
    void OnSeatRefused() override { CloseQuickSeatList(); }
    void ShowFailedSeatNotice() override { _failedRequestSeat.Show(); }
    void CloseQuickSeatList();
    void OnSeatGranted(bool roundStart) override;
    void OnUpdate() override;

    void SetUpChips();
    void BindSeatMessages();
    void BindRoundMessages();
    void BindResultMessages();
    void BindSessionMessages();

    void RemoveOthersCard();
    void RemoveMyCard();
    void RemoveAllChip();
    void RemoveDealerSeatBG();
    void ClearBet_StandUp(int seat);
    void ComfirmBet();
    void SetChipStack(int seat, const Decimal& amount);
    void ShowDealerMark(int seat);
    void HidePeekBlocks();
    void ShowResult(const WinnerPlayer& result, bool isWin);
    void ShowBankerResult(int seat, const Decimal& result, const Decimal& money);
    Routine CollectAndPay();
    Routine PayTopWinner();
    void ShowOwnCard(int id);
    void ShowBonusHand(int rank);
    [[nodiscard]] bool IsFace(int id) const;
    Routine FlipCardAnimation();
    void EndFlip();
    Routine AutoLastBet();
    Routine DealerDialogCountdown();
    void PlaySound(Clip clip);
    /// Shows the round's count counting, or resting in its place between the counts.
    void SetBetTimeRunning(bool isRunning);
    /// By the seat number, as the server counts it: without a seat, the seat asked for last.
    [[nodiscard]] bool IsBanker() const { return mySeatNumber == dealerSeat; }
    [[nodiscard]] int SeatFromDecimal(const Decimal& value) const;
    /// A seat holds two tiles, or three cards.
    [[nodiscard]] int SlotsASeat() const { return _room.threeCard ? 3 : 2; }
    [[nodiscard]] std::vector<Node> OwnCards() const { return playerCardHolder.Children(); }

    const BankerRoom _room;
    const Faces _faces;
    PlayNowDropdown* _quickSeatList = nullptr;
    BonusChoice _bonus{*this};
    Node _dealerPos{*this, "dealerPos"};
    MessageDialog _failedRequestSeat{*this, "failedRequestSeat"};
    /// The player's own tiles or cards, the pool's hand objects, in the order of their places.
    Node playerCardHolder{*this, "playerCardHolder"};
    const std::vector<double> CARD_POSX = SlotsOf(playerCardHolder);
    PeekBlock _cardBlockLeft{*this, "cardBlockLeft"};
    PeekBlock _cardBlockRight{*this, "cardBlockRight"};
    Node _chipHolder{*this, "chipHolder"};
    Numbered<Button> _chips{*this, "chipHolder/chip"};
    Label _betTotal{*this, "chipHolder/betTotal"};
    Button _clearBetButton{*this, "chipHolder/clearBetButton"};
    Button _lastBetButton{*this, "chipHolder/lastBetButton"};
    Button _autoBetToggle{*this, "chipHolder/autoBetToggle"};
    Node _autoBetMark{*this, "chipHolder/autoBetMark"};
    Node _cardControls{*this, "cardControls"};
    Button _showCardButton{*this, "cardControls/showCardButton"};
    Button _flipCardButton{*this, "cardControls/flipCardButton"};
    Node _betTime{*this, "betTime"};
    Label _betTimeText{*this, "betTime/text"};
    Picture _betTimeRing{*this, "betTime/ring"};
    Node _noDealer{*this, "noDealer"};
    Label _noDealerText{*this, "noDealer/text"};
    Node _dealerOffer{*this, "dealerOffer"};
    Button _acceptDealer{*this, "dealerOffer/acceptButton"};
    Button _declineDealer{*this, "dealerOffer/declineButton"};
    Node _waitingList{*this, "waitingList"};
    Button _waitingListOk{*this, "waitingList/okButton"};
    Label _waitingListText{*this, "waitingList/text"};
    Label _freeJackpot{*this, "freeJackpot/text"};
    Node _waitNextRound{*this, "waitNextRound"};
    Node _tableCenter{*this, "tableCenter"};
    /// Where chips paid to each seat land: under its plate, below every seat, so that chips on their way lie under
    /// every seat's result.
    Numbered<Node> _purses{*this, "purse"};
    Animator _bonusHand{*this, "bonusHand"};
    Picture _bonusHandPicture{*this, "bonusHand/jpImage"};

    std::vector<Decimal> _chipValues;
    std::vector<WinnerPlayer> _winnerList;
    std::vector<WinnerPlayer> _loserList;
    int dealerSeat = -1;
    Decimal currentBet;
    Decimal lastBetAmount;
    int _dealer = 0;
    int _minBuy = 0;
    int _minBet = 0;
    int _maxBet = 0;
    int _maxBuy = 500'000'000;
    Decimal _step = 1'000;
    /// What the room asks of a seat that must buy back: the offer's first number.
    Decimal _required;
    bool isBet = false;
    bool isAutoLastBet = false;
    bool _generatedChips = false;
    double _betTimeLength = 0;
    double _betTimeLeft = 0;
    // Starts true so that the first frame lays the count to rest.
    bool _betTimeRunning = true;
    TaskSlot _dealerDialog;
    TaskSlot _flip;
    bool isFlipping = false;
    /// The seat whose tiles or cards lie at the bottom instead, or -1.
    int _handAtBottomSeat = -1;
    /// At Three Card Poker the player's own cards, once revealed, lie at the own seat, as every seat's do, and no
    /// longer at the bottom: the hand shows once, and the lowest row keeps room for both its chat bubbles.
    bool _ownHandAtSeat = false;
    bool _ownHandAtSeatShown = false;
    TaskGroup _payouts;
};

} // namespace Nimbra::DominoDealer
