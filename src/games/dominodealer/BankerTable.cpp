#include "games/dominodealer/BankerTable.h"

#include "framework/gameclient/GameClientEntry.h"
#include "framework/net/Require.h"
#include "framework/packets/RoomCatalogue.h"
#include "framework/ui/Art.h"
#include "framework/ui/Extensions.h"
#include "games/dominodealer/rules/ThreeCardHand.h"
#include "games/dominotable/rules/Tiles.h"

#include <cmath>

namespace Nimbra::DominoDealer {
namespace {

constexpr RequestOps PlayerRequests = RequestOps::Of<ClientToServerOpCode>();

/// Ceme asks for a quick seat under a number of its own.
constexpr RequestOps RequestsOf(BankerRoom room) {
    RequestOps requests = PlayerRequests;
    if (room.ceme)
        requests.PlayNow = ClientToServerOpCode::SEND_PLAYNOW_CEME;
    return requests;
}

constexpr std::array<const char*, 5> Clips{"chip", "tile", "chips", "flip", "jackpot"};

/// The values of the seventeen chip buttons: seven of a whole-number room, three casual ones and seven "usd" ones.
constexpr std::array<int, 17> ChipValues{1'000, 2'000, 3'000, 5'000, 10'000, 25'000, 50'000, 10, 50,
                                         100,   1,     2,     5,     10,     50,     100,    500};
constexpr std::array<int, 5> GeneratedChips{50, 100, 150, 200, 250};
/// The faces that a seat's bet is stacked in, largest first; what is below the smallest shows as one chip of it.
constexpr std::array<int, 7> PileFaces{50'000, 25'000, 10'000, 5'000, 3'000, 2'000, 1'000};
constexpr std::array<int, 7> UsdPileFaces{1'000, 500, 100, 50, 10, 5, 1};

constexpr Seconds AutoLastBetDelay = 0.3s;
constexpr Seconds DealerOfferTime = 5s;
constexpr Seconds LosersFirst = 1.2s;
constexpr double ResultBubbleTime = 2.5;
constexpr Seconds BonusHandTime = 3s;
/// How fast the left block turns over, in widths a second.
constexpr double FlipRate = 10;

Faces FacesOf(BankerRoom room) {
    if (room.threeCard)
        return {ThreeCardPoker::CardData::Sprite, Art::CardBack};
    return DominoFaces();
}

/// The chip buttons that a room shows, by its currency server and its minimum bet.
std::vector<int> ShownChips(const QString& agent, int minBet) {
    if (agent == "casual")
        return {7, 8, 9};
    if (agent == "usd") {
        if (minBet == 1 || minBet == 2 || minBet == 4)
            return {10, 11, 12};
        if (minBet == 8)
            return {10, 11, 12, 13};
        if (minBet == 10 || minBet == 20 || minBet == 40)
            return {11, 12, 13, 14};
        if (minBet == 80)
            return {12, 13, 14, 15};
        return {13, 14, 15, 16};
    }
    switch (minBet) {
    case 1'000: return {0, 1, 2};
    case 2'000:
    case 4'000: return {0, 1, 2, 3};
    case 8'000: return {0, 1, 2, 4};
    case 10'000: return {1, 2, 3, 4};
    case 20'000:
    case 40'000: return {2, 3, 4, 5};
    case 80'000:
    case 100'000:
    case 150'000:
    case 200'000: return {2, 4, 5, 6};
    default: return {};
    }
}

} // namespace

DominoGameClientDominoDealer::DominoGameClientDominoDealer(Component& scene, Platform& platform, DominoClient& client,
                                                           BankerRoom room)
    : DominoTableBase(scene, platform, client, RequestsOf(room), UnseatedNumber::LastAskedFor), _room(room),
      _faces(FacesOf(room)) {
    for (DominoSeat& seat : Seats())
        seat.UseFaces(_faces);
    _bonus.CanChoose = [this] { return isSitting && !_room.adu && !IsBanker(); };
    _clearBetButton.OnClick.Subscribe(*this, &DominoGameClientDominoDealer::ClearBet);
    _lastBetButton.OnClick.Subscribe(*this, &DominoGameClientDominoDealer::LastBet);
    _autoBetToggle.OnClick.Subscribe(*this, &DominoGameClientDominoDealer::ToggleLastBet);
    _showCardButton.OnClick.Subscribe(*this, &DominoGameClientDominoDealer::ShowCard);
    _flipCardButton.OnClick.Subscribe(*this, &DominoGameClientDominoDealer::FlipCard);
    _acceptDealer.OnClick.Subscribe(*this, &DominoGameClientDominoDealer::SendNewDealer);
    _declineDealer.OnClick.Subscribe(*this, [this] {
        _dealerDialog.Stop();
        _dealerOffer.Hide();
    });
    _waitingListOk.OnClick.Subscribe(*this, &DominoGameClientDominoDealer::ToLobby);
    for (int index = 0; index < _chips.Count(); ++index) {
        _chips[index].OnClick.Subscribe(*this, [this, index] {
            if (static_cast<std::size_t>(index) >= _chipValues.size())
                return;
            SendChip(_chipValues[static_cast<std::size_t>(index)]);
            // The made-up buttons also say that the player is still there.
            if (_generatedChips)
                IsPlaying();
        });
        _chips[index].Hide();
    }
    for (const Node& node : {_chipHolder, _cardControls, _noDealer, _dealerOffer, _waitingList, _waitNextRound,
                             Node(_cardBlockLeft), Node(_cardBlockRight)})
        node.Hide();
    _autoBetMark.Hide();
    _bonusHand.Hide();
}

// The room set-up.

void DominoGameClientDominoDealer::SetUpRoom(const JoinedGameServerPacket& packet) {
    // A room without a bonus leaves the bottom band's room after the count to the count.
    Set("hasBonus", !_room.adu);
    if (_room.adu) {
        namespace Key = DominoGame::Adu::RoomPropertiesKey;
        _minBuy = RoomNumber(packet, Key::MinimumBuy);
        _minBet = RoomNumber(packet, Key::MinimumBet);
    } else {
        namespace Key = DominoGame::Dealer::RoomPropertiesKey;
        _dealer = RoomNumber(packet, Key::Bandar);
        _minBuy = RoomNumber(packet, Key::MinimumBuy);
        _minBet = RoomNumber(packet, Key::MinimumBet);
        _maxBet = RoomNumber(packet, Key::MaximunBet);
        const int minBonus = RoomNumber(packet, Key::MinimumBonusPrice);
        const int maxBonus = RoomNumber(packet, Key::MaximumBonusPrice);
        // A whole-number room whose minimum bet has no chips of its own steps its bonus by 10.
        const bool isListed = !ShownChips(agentName, _minBet).empty();
        const int bonusStep = agentName == "casual" ? 10
                              : IsUsd()             ? (_minBet >= 100 ? 5 : 1)
                              : !isListed           ? 10
                              : _minBet >= 100'000  ? 5'000
                                                    : 1'000;
        _bonus.SetRange(minBonus, maxBonus, bonusStep);
    }
    using Extensions::ToStringWithCommas;
    _roomTitle.SetText(_roomName + " - " + ToStringWithCommas(_minBet) +
                       (_room.adu ? QString() : ":" + ToStringWithCommas(_maxBet)));
    SetUpChips();
    BindSeatMessages();
    BindRoundMessages();
    BindResultMessages();
    BindSessionMessages();
    BindSharedMessages<Op>();
}

void DominoGameClientDominoDealer::SetUpChips() {
    if (agentName == "casual")
        _step = 10;
    else if (IsUsd())
        _step = _minBet <= 9 ? 1 : _minBet <= 99 ? 5 : 10;
    else
        _step = _minBet >= 100'000 ? 10'000 : _minBet >= 10'000 ? 5'000 : 1'000;
    std::vector<int> shown = ShownChips(agentName, _minBet);
    _chipValues.assign(static_cast<std::size_t>(_chips.Count()), Decimal());
    if (shown.empty() && !IsUsd() && agentName != "casual") {
        // An unlisted minimum bet gets five made-up buttons of 50 to 250.
        _step = 50;
        _generatedChips = true;
        for (std::size_t index = 0; index < GeneratedChips.size(); ++index)
            shown.push_back(static_cast<int>(index));
        for (std::size_t index = 0; index < GeneratedChips.size(); ++index)
            _chipValues[index] = GeneratedChips[index];
    } else {
        for (int index = 0; index < _chips.Count(); ++index)
            _chipValues[static_cast<std::size_t>(index)] = ChipValues.at(static_cast<std::size_t>(index));
    }
    // What stands before the bar in the bottom band keeps clear of it with as many chips as the room has.
    Set("roomChips", static_cast<int>(shown.size()));
    const std::span<const int> faces = IsUsd() ? std::span<const int>(UsdPileFaces) : PileFaces;
    for (const int index : shown) {
        const Decimal& value = _chipValues[static_cast<std::size_t>(index)];
        _chips[index].Show();
        // Its face as short as the other tables' chips have it, "1K" for 1,000, to read on the chip's inner disc.
        _chips[index].SetText(Extensions::FormatThousandWithK(value.ToInt32()));
        // A button wears the face of the pile's chip of its value, or of the smallest.
        const auto face = std::ranges::find(faces, value.ToInt32());
        _chips[index].Set("face", static_cast<int>(std::min(face - faces.begin(), std::ssize(faces) - 1)));
    }
    for (DominoSeat& seat : Seats()) {
        seat.Chips.SetDenominations(faces);
        // A bet's chips fly out from the seat to its pile.
        seat.Chips.SetOrigin(seat.Panel);
    }
}

AmountRange DominoGameClientDominoDealer::BuyInRange(int seat) const {
    // Seat 0 of Ceme is the banker's, and asks for the banker's minimum.
    const int minimum = _room.ceme && seat == 0 ? _dealer : _minBuy;
    return {.Minimum = Decimal(minimum),
            .Maximum = std::min(Decimal(_maxBuy), userChips),
            .Step = _step,
            .IsUsd = IsUsd(),
            .Least = Decimal(minimum),
            .ShortWalletStops = true};
}

std::optional<AmountRange> DominoGameClientDominoDealer::BuyBackRange() const {
    const Decimal minimum = _required - tableMoney;
    if (userChips <= minimum)
        return std::nullopt;
    return AmountRange{.Minimum = minimum,
                       .Maximum = std::min(userChips, Decimal(_maxBuy) - tableMoney),
                       .Step = _step,
                       .IsUsd = IsUsd()};
}

std::optional<AmountRange> DominoGameClientDominoDealer::TopUpRange() const {
    if (userChips < _minBet)
        return std::nullopt;
    const Decimal maximum = Decimal(_maxBuy) - (IsUsd() ? tableMoney : tableMoney.Truncate());
    return AmountRange{.Minimum = std::min(userChips, Decimal(_minBet)),
                       .Maximum = std::min(userChips, maximum),
                       .Step = _step,
                       .IsUsd = IsUsd()};
}

void DominoGameClientDominoDealer::CloseQuickSeatList() {
    if (_quickSeatList != nullptr)
        _quickSeatList->HidePlayNowDropdown();
}

void DominoGameClientDominoDealer::OnLeaveSeat() {
    RemoveMyCard();
    HidePeekBlocks();
    _chipHolder.Hide();
    _cardControls.Hide();
    _waitNextRound.Hide();
    _bonus.Disarm();
    _bonus.ShowButton(false);
    isAutoLastBet = false;
    lastBetAmount = 0;
    _autoBetMark.Hide();
}

void DominoGameClientDominoDealer::OnSeatGranted(bool roundStart) {
    isAutoLastBet = false;
    lastBetAmount = 0;
    _autoBetMark.Hide();
    _bonus.ShowButton(!_room.adu && !IsBanker());
    if (roundStart)
        _waitNextRound.Show();
}

void DominoGameClientDominoDealer::OnUpdate() {
    if (IsBanker() && _bonus.IsArmed())
        _bonus.Disarm();
    // The player's own hand is shown once, at the bottom, and its seat keeps its place free meanwhile. A viewer holds
    // no hand: every seat keeps its own cards at its place.
    const int handAtBottom = !isSitting || playerCardHolder.Children().empty() || _ownHandAtSeat ? -1 : mySeatNumber;
    TurnSeatsToOwnSeat();
    KeepOnePromptInSight();
    if (_ownHandAtSeat != _ownHandAtSeatShown) {
        Set("ownHandAtSeat", _ownHandAtSeat);
        _ownHandAtSeatShown = _ownHandAtSeat;
    }
    if (handAtBottom != _handAtBottomSeat) {
        for (int seat = 0; seat < Seats().Count(); ++seat)
            Seats()[seat].Set("handAtBottom", seat == handAtBottom);
        _handAtBottomSeat = handAtBottom;
    }
    if (_betTimeLeft > 0) {
        // Two digits, cut toward zero: 7.2 s is "07", and 120 s shows its first two.
        const QString digits = QString::number(static_cast<int>(_betTimeLeft));
        _betTimeText.SetText(digits.size() >= 2 ? digits.left(2) : "0" + digits);
        _betTimeRing.SetFill(_betTimeLength > 0 ? _betTimeLeft / _betTimeLength : 0);
        _betTimeLeft = std::max(0.0, _betTimeLeft - GetClock().DeltaTime().count());
        SetBetTimeRunning(true);
    } else if (_betTimeRunning) {
        // Between the counts it stays in its place, drained, at "00", as the last second of a count shows.
        _betTimeText.SetText("00");
        _betTimeRing.SetFill(0);
        SetBetTimeRunning(false);
    }
}

void DominoGameClientDominoDealer::SetBetTimeRunning(bool isRunning) {
    if (isRunning == _betTimeRunning)
        return;
    _betTimeRunning = isRunning;
    _betTime.Set("running", isRunning);
}

void DominoGameClientDominoDealer::PlaySound(Clip clip) {
    Play(Clips[static_cast<std::size_t>(clip)]);
}

int DominoGameClientDominoDealer::SeatFromDecimal(const Decimal& value) const {
    const std::int64_t seat = value.Truncate().ToInt64();
    CheckSeat(seat);
    return static_cast<int>(seat);
}

// Clearing the table.

void DominoGameClientDominoDealer::RemoveOthersCard() {
    for (DominoSeat& seat : Seats()) {
        seat.HideHandHint();
        seat.HideHidden();
        seat.HideShown();
        seat.HideTotals();
        seat.ShowWinner(false);
    }
}

void DominoGameClientDominoDealer::RemoveMyCard() {
    EndFlip();
    _ownHandAtSeat = false;
    _cardPool.TakeBack(playerCardHolder);
}

void DominoGameClientDominoDealer::RemoveAllChip() {
    _payouts.StopAll();
    for (DominoSeat& seat : Seats())
        seat.Chips.Clear();
    _chipTemplate.DespawnAll();
}

void DominoGameClientDominoDealer::RemoveDealerSeatBG() {
    for (int seat = 0; seat < Seats().Count(); ++seat) {
        // Seat 0 of Ceme is always the banker's.
        if (!(_room.ceme && seat == 0))
            Seats()[seat].ShowDealerMark(false);
    }
}

void DominoGameClientDominoDealer::ClearBet_StandUp(int seat) {
    DominoSeat& view = SeatAt(seat);
    // Only the player's own seat takes the player's bet with it.
    if (seat == mySeatNumber)
        currentBet = 0;
    view.Chips.Clear();
}

void DominoGameClientDominoDealer::ShowDealerMark(int seat) {
    SeatAt(seat).ShowDealerMark(true);
}

void DominoGameClientDominoDealer::HidePeekBlocks() {
    _cardBlockLeft.Hide();
    _cardBlockRight.Hide();
}

void DominoGameClientDominoDealer::SetChipStack(int seat, const Decimal& amount) {
    SeatAt(seat).Chips.Build(amount, MoneyText(amount));
}

bool DominoGameClientDominoDealer::IsFace(int id) const {
    if (_room.threeCard)
        return id >= 0 && id < ThreeCardPoker::CardData::DeckSize;
    return TileOf(id).has_value();
}

void DominoGameClientDominoDealer::ShowOwnCard(int id) {
    Require(IsFace(id), "No such tile or card");
    // One past the last place is dropped.
    const std::size_t held = OwnCards().size();
    if (held >= std::min(CARD_POSX.size(), static_cast<std::size_t>(SlotsASeat())))
        return;
    const Handle<PooledTile> own = _cardPool.GetHand();
    if (!own)
        return;
    own->SetCardID(id);
    PutInto(playerCardHolder, *own, own->Position());
    if (!_room.threeCard) {
        // Each new tile takes the first place, under the left block, and moves the one before it to the right, where
        // the right block covers it once the server allows.
        own->SetSiblingIndex(0);
        _cardBlockLeft.Show();
    } else if (held + 1 == CARD_POSX.size()) {
        // The cards lie in the order they came, and are covered together once the third has come.
        _cardBlockLeft.Show();
        _cardBlockRight.Show();
    }
    StandInSlots(playerCardHolder, CARD_POSX);
}

void DominoGameClientDominoDealer::ShowBonusHand(int rank) {
    using ThreeCardPoker::HandRank;
    // Another rank leaves the hand that was shown last.
    const std::map<int, QString> pictures{{static_cast<int>(HandRank::ThreeOfAKind), "threecard/three_of_a_kind"},
                                          {static_cast<int>(HandRank::StraightFlush), "threecard/straight_flush"},
                                          {static_cast<int>(HandRank::RoyalFlush), "threecard/royal_flush"}};
    if (const auto picture = pictures.find(rank); picture != pictures.end())
        _bonusHandPicture.SetSprite(picture->second);
    _bonusHand.Show();
    _bonusHand.SetTrigger("Play");
    _payouts.Add(After(BonusHandTime, [this] { _bonusHand.Hide(); }));
}

// Bets.

void DominoGameClientDominoDealer::SendChip(const Decimal& chip) {
    if (!isBet)
        return;
    // The bet never passes the smaller of the table money and the room's maximum. A room without a maximum takes
    // its stake from the end of the window, so a chip adds nothing there. Only a bet held by the maximum clicks.
    if (tableMoney < _maxBet) {
        if (currentBet < tableMoney)
            currentBet += std::min(chip, tableMoney - currentBet);
    } else if (currentBet < _maxBet) {
        currentBet += std::min(chip, Decimal(_maxBet) - currentBet);
        PlaySound(ChipClip);
    }
    _betTotal.SetText(MoneyText(currentBet));
    ComfirmBet();
}

void DominoGameClientDominoDealer::ComfirmBet() {
    if (!IsBanker())
        _client.SendMessage(Request::SEND_BET, DoubleInt32Packet{mySeatNumber, currentBet});
}

void DominoGameClientDominoDealer::ClearBet() {
    currentBet = 0;
    _betTotal.SetText(MoneyText(currentBet));
    // The request goes out with the seat number as it stands; only a seated player's own chips fly back.
    if (isSitting) {
        DominoSeat& mine = SeatAt(mySeatNumber);
        mine.Chips.SendTo(_purses[mySeatNumber], Rate::ToBankerSeat);
    }
    _client.SendMessage(Request::SEND_BET, DoubleInt32Packet{mySeatNumber, Decimal()});
}

void DominoGameClientDominoDealer::LastBet() {
    // A repeat that cannot be made leaves the bet as the server and the label hold it.
    if (tableMoney < _minBet || !isBet || lastBetAmount <= 0 || IsBanker())
        return;
    lastBetAmount = std::min(lastBetAmount, tableMoney);
    currentBet = lastBetAmount;
    _betTotal.SetText(MoneyText(currentBet));
    ComfirmBet();
}

void DominoGameClientDominoDealer::ToggleLastBet() {
    isAutoLastBet = !isAutoLastBet;
    _autoBetMark.SetShown(isAutoLastBet);
}

Routine DominoGameClientDominoDealer::AutoLastBet() {
    co_await Wait(AutoLastBetDelay);
    if (isAutoLastBet)
        LastBet();
}

void DominoGameClientDominoDealer::ShowCard() {
    if (OwnCards().size() < 2)
        return;
    HidePeekBlocks();
    _client.SendMessage(Request::SEND_SHOWCARD, mySeatNumber);
}

void DominoGameClientDominoDealer::FlipCard() {
    if (isFlipping || OwnCards().size() < 2)
        return;
    isFlipping = true;
    _flip = FlipCardAnimation();
}

Routine DominoGameClientDominoDealer::FlipCardAnimation() {
    PlaySound(RevealClip);
    _cardBlockLeft.Face.Hide();
    const std::vector<Node> hand = OwnCards();
    hand[0].Set("opacity", 0.0);
    hand[1].Set("opacity", 0.0);
    const double full = _cardBlockLeft.ScaleX();
    double x = full;
    while (x >= 0) {
        x -= GetClock().DeltaTime().count() * FlipRate;
        _cardBlockLeft.SetScaleX(std::max(x, 0.0));
        co_await NextFrame{};
    }
    // The second becomes the first; a hand cleared meanwhile has ended the flip.
    hand[1].SetSiblingIndex(0);
    StandInSlots(playerCardHolder, CARD_POSX);
    x = 0;
    while (x <= full) {
        x += GetClock().DeltaTime().count() * FlipRate;
        _cardBlockLeft.SetScaleX(std::min(x, full));
        co_await NextFrame{};
    }
    EndFlip();
}

/// Leaves the block and the tiles as they were before the flip, also when it is cut short.
void DominoGameClientDominoDealer::EndFlip() {
    _flip.Stop();
    if (!std::exchange(isFlipping, false))
        return;
    _cardBlockLeft.SetScaleX(1);
    _cardBlockLeft.Face.Show();
    for (const Node& own : OwnCards())
        own.Set("opacity", 1.0);
}

void DominoGameClientDominoDealer::SendNewDealer() {
    _client.SendMessage(Request::SEND_NEWDEALER, mySeatNumber);
    _dealerOffer.Hide();
    _dealerDialog.Stop();
}

void DominoGameClientDominoDealer::TestFreeJackpot(std::int32_t number) {
    if (_room.threeCard)
        _client.SendMessage(ThreeCardPoker::ClientToServerOpCode::TEST_FREE_JACKPOT, number);
}

Routine DominoGameClientDominoDealer::DealerDialogCountdown() {
    // One dialog at a time: while the away question stands, the offer waits hidden behind it, its time running, and
    // comes back for what is left of that time once the question is answered or has timed out.
    const Seconds end = GetClock().Now() + DealerOfferTime;
    while (GetClock().Now() < end) {
        _dealerOffer.SetShown(!AsksIfStillThere());
        co_await NextFrame();
    }
    _dealerOffer.Hide();
}

// Results.

void DominoGameClientDominoDealer::ShowResult(const WinnerPlayer& result, bool isWin) {
    DominoSeat& seat = SeatAt(result.seatNumb);
    seat.tableMoney = result.seatMoney;
    if (isWin) {
        seat.Chips.SendTo(_purses[result.seatNumb], Rate::ToBankerSeat);
    } else if (dealerSeat >= 0 && dealerSeat < Seats().Count()) {
        seat.Chips.SendTo(_purses[dealerSeat], Rate::ToBankerSeat);
    } else {
        // With no banker seat the lost chips just go.
        seat.Chips.Clear();
    }
    seat.ShowMoney(MoneyText(seat.tableMoney));
    seat.BetResult.ShowText(Tr(isWin ? "^winner" : "^lose"), Colour::White, ResultBubbleTime);
    seat.WinAmount.ShowAmount(result.winAmount, !isWin, IsUsd());
    seat.ShowWinner(isWin);
    if (result.seatNumb == mySeatNumber)
        tableMoney = result.seatMoney;
}

void DominoGameClientDominoDealer::ShowBankerResult(int seat, const Decimal& result, const Decimal& money) {
    DominoSeat& view = SeatAt(seat);
    if (IsBanker())
        tableMoney = money;
    view.tableMoney = money;
    view.ShowMoney(MoneyText(money));
    view.WinAmount.ShowAmount(result.Abs(), result <= 0, IsUsd());
    view.ShowWinner(result > 0);
}

Routine DominoGameClientDominoDealer::CollectAndPay() {
    const std::vector<WinnerPlayer> losers = _loserList;
    const std::vector<WinnerPlayer> winners = _winnerList;
    if (!losers.empty()) {
        PlaySound(PayoutClip);
        for (const WinnerPlayer& loser : losers)
            ShowResult(loser, false);
        co_await Wait(LosersFirst);
    } else {
        co_await NextFrame();
    }
    PlaySound(PayoutClip);
    for (const WinnerPlayer& winner : winners)
        ShowResult(winner, true);
}

Routine DominoGameClientDominoDealer::PayTopWinner() {
    if (_winnerList.empty())
        co_return;
    const std::vector<WinnerPlayer> losers = _loserList;
    const std::vector<WinnerPlayer> winners = _winnerList;
    const bool isShared = winners.size() >= 2;
    // The losers' chips go to the one winner, or gather in the middle when several share the win.
    Node target = _purses[winners.front().seatNumb];
    Seconds wait{};
    if (!losers.empty()) {
        PlaySound(PayoutClip);
        if (isShared) {
            target = _tableCenter;
            wait = LosersFirst;
        }
        for (const WinnerPlayer& loser : losers) {
            DominoSeat& seat = SeatAt(loser.seatNumb);
            seat.Chips.SendTo(target, Rate::ToBankerSeat);
            WinnerPlayer shown = loser;
            ShowResult(shown, false);
        }
    }
    co_await Wait(wait);
    for (const WinnerPlayer& winner : winners) {
        if (isShared) {
            // Each share flies out from where the losers' chips went, or from the first winner's seat.
            PlaySound(PayoutClip);
            DominoSeat& seat = SeatAt(winner.seatNumb);
            seat.Chips.SendTo(_purses[winner.seatNumb], Rate::ToBankerSeat, target);
        }
        ShowResult(winner, true);
    }
}

} // namespace Nimbra::DominoDealer
