/*
 * Builds a bet from button clicks, caps it by the seat's chips and the room's maximum, and sends
 * each new total to the server. Amount buttons, the last bet and the auto bet all end in
 * TryAddBet, while NotifyClearBet resets; both update the text, raise a local event and send.
 * Seat, away and buy-back events keep the flags that ShowIfMeetsRequirement tests before opening
 * the bar. The amounts and the maximum are zero until the server has validated the player.
 */
#include "games/sakong/controls/BetActionBar.h"

#include "framework/ui/Art.h"
#include "framework/ui/Extensions.h"
#include "games/sakong/table/ChipStacks.h"

namespace Nimbra::BandarSakong::Client {

std::array<std::int32_t, BetActionViewController::ButtonCount>
BetActionViewController::AmountsOf(std::int32_t minimumBet, std::int32_t maximumBet) {
    const auto times = [minimumBet](std::int64_t factor) {
        // Multiplying in 64 bits and clamping avoids overflow: three times 1,000,000,000 gives
        // 2,147,483,647 rather than a wrapped number.
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(factor * minimumBet, INT32_MIN, INT32_MAX));
    };
    // Limits of 100 and 1,000 give 100, 200, 300, 500 and 1,000. The amounts need not ascend: 100
    // and 300 give 100, 200, 300, 150 and 300. Halving drops the fraction, so a maximum of 25
    // gives 12.
    return {minimumBet, times(2), times(3), maximumBet / 2, maximumBet};
}

void BetActionViewController::Construct(BandarSakongClient& client, const PlayerViewController& playerViewController) {
    _client = &client;
    _playerViewController = &playerViewController;
    Hide();
    toggAutoBet.Hide();
    client.OnValidatedByServer.Subscribe(*this, [this, &client] { SetUpButtons(client.Info()); });
    client.OnReconnectedToServer.Subscribe(*this, [this] { Hide(); });
    // Despite its name this button submits nothing. It flips the auto bet, which takes effect the
    // next time ShowIfMeetsRequirement opens the bar.
    buttonSubmitBet.OnClick.Subscribe(*this, [this] {
        isAutoLastBet = !isAutoLastBet;
        toggAutoBet.SetShown(isAutoLastBet);
    });
    buttonLastBet.OnClick.Subscribe(*this, &BetActionViewController::RepeatLastBet);
    buttonClearBet.OnClick.Subscribe(*this, &BetActionViewController::NotifyClearBet);
    // The amount is looked up at the click, not here, because the amounts are filled in only after
    // validation. A button beyond the fifth would make at() throw when clicked.
    for (int index = 0; index < images.Count(); ++index)
        images[index].OnClick.Subscribe(*this,
                                        [this, index] { TryAddBet(_amounts.at(static_cast<std::size_t>(index))); });

    client.YouTakeSeat.Subscribe(*this, [this](int seat) {
        TakeSeat(seat);
        if (_timerStarted)
            ShowIfMeetsRequirement();
    });
    // A synced seat is only recorded; unlike a seat just taken, it does not open the bar by
    // itself.
    client.SyncYouTookSeat.Subscribe(*this, &BetActionViewController::TakeSeat);
    client.YouLeaveSeat.Subscribe(*this, [this] {
        _isYouDealer = false;
        _isYouSitting = false;
        Hide();
        NotifyClearBet();
    });
    client.WhenStartIsTimed(*this, [this] {
        _timerStarted = true;
        ShowIfMeetsRequirement();
    });
    client.CancelGameStartTimer.Subscribe(*this, [this] {
        _timerStarted = false;
        Hide();
        NotifyClearBet();
    });
    client.UpdateSittingChips.Subscribe(*this, [this](const UpdateSittingChipsPacket& update) {
        // Fractions are dropped, so a stack of 950.75 allows a bet of at most 950.
        if (_isYouSitting && update.Seat == _yourSeat)
            _yourSittingChips = update.Chips.Truncate().ToInt64();
    });
    client.AfkAskStay.Subscribe(*this, [this] { _isAfk = true; });
    client.AfkStaying.Subscribe(*this, [this] {
        _isAfk = false;
        ShowIfMeetsRequirement();
    });
    client.BuyBackAsk.Subscribe(*this, [this] { _isBuyback = true; });
    client.PlayerBuyBack.Subscribe(*this, [this] {
        _isBuyback = false;
        ShowIfMeetsRequirement();
    });
}

void BetActionViewController::SetUpButtons(const RoomAndUserInfo& room) {
    _maximumBet = room.MaximumBet;
    _amounts = AmountsOf(room.MinimumBet, room.MaximumBet);
    // A button of one chip's value wears that chip's face, as the felt shows it; the others wear faces that no chip
    // on the felt has, so that none reads as a chip of another value.
    const ChipsStackViewSpawner::Rule rule = ChipsStackViewSpawner::RuleOf(room);
    constexpr std::array NoChipsColours{Art::ChipColour::Teal, Art::ChipColour::Pink, Art::ChipColour::Yellow};
    std::size_t others = 0;
    for (int index = 0; index < images.Count() && index < ButtonCount; ++index) {
        const std::int32_t amount = _amounts.at(static_cast<std::size_t>(index));
        images[index].SetText(room.Global ? Nimbra::Extensions::FormatThousandWithK(amount) : QString::number(amount));
        const std::optional<Art::ChipColour> chip = ChipsStackViewSpawner::OneChipOf(amount, rule);
        // The counter advances only for buttons that match no chip, so these take Teal, Pink and
        // Yellow in turn, and a fourth starts again at Teal.
        images[index].Set("colour",
                          Art::ChipColourName(chip ? *chip : NoChipsColours.at(others++ % NoChipsColours.size())));
    }
}

// Starts a fresh stay, so away and buy-back marks from an earlier one are dropped. The chips are
// read from the view at that seat; if there is none, the count stays as it was until
// UpdateSittingChips brings a new one.
void BetActionViewController::TakeSeat(int seat) {
    _isYouDealer = seat == Shared::BankerSeat;
    _yourSeat = seat;
    _isYouSitting = true;
    _isAfk = false;
    _isBuyback = false;
    if (const Handle<PlayerView> view = _playerViewController->TryGetPlayerViewAtSeat(seat))
        _yourSittingChips = view->SittingChips.Get().Truncate().ToInt64();
}

void BetActionViewController::TryAddBet(std::int64_t addingAmount) {
    const std::int64_t cap = std::max<std::int64_t>(std::min<std::int64_t>(_yourSittingChips, _maximumBet), 0);
    // A room whose limits are below 1 offers nothing to add.
    if (_bettingAmount == cap || addingAmount < 0)
        return;
    // Only what fits is added: with 800 bet and a cap of 950, a click on 300 has an excess of 150,
    // adds 150 and totals 950. If the cap has since dropped to 500, adding 100 to 800 gives -300
    // and brings the total down to 500.
    const std::int64_t excess = std::max<std::int64_t>(addingAmount + _bettingAmount - cap, 0);
    const std::int64_t added = addingAmount - excess;
    _bettingAmount += added;
    textTotalBettingAmount.SetText(Nimbra::Extensions::ToStringWithCommas(Decimal(_bettingAmount)));
    AddBet.Raise(static_cast<int>(added), static_cast<int>(_bettingAmount));
    // The capped total is remembered, not the amount asked for: repeating 1,000 with 400 chips
    // left makes 400 the new last bet.
    _lastBettingAmount = _bettingAmount;
    Send(_bettingAmount);
}

// Leaves _lastBettingAmount alone, which is what lets the last bet and the auto bet work after a
// clear.
void BetActionViewController::NotifyClearBet() {
    _bettingAmount = 0;
    textTotalBettingAmount.SetText("0");
    ClearBet.Raise();
    Send(0);
}

void BetActionViewController::RepeatLastBet() {
    if (_lastBettingAmount == 0)
        return;
    const std::int64_t last = _lastBettingAmount;
    // TryAddBet adds to the current bet, so without this clear repeating 300 on top of 200 would
    // make 500. The server receives 0 and then the new total.
    NotifyClearBet();
    TryAddBet(last);
}

void BetActionViewController::ShowIfMeetsRequirement() {
    if (_isYouDealer || !_isYouSitting || _isAfk || _isBuyback)
        return;
    Show();
    // The bar can be shown more than once in a countdown, for instance after the player answers
    // that they are staying, so the auto bet replaces the current bet instead of adding to it.
    if (isAutoLastBet) {
        const std::int64_t last = _lastBettingAmount;
        NotifyClearBet();
        TryAddBet(last);
    }
}

void BetActionViewController::Send(std::int64_t total) const {
    // The cap keeps a total within the room's 32-bit maximum.
    _client->SendMessage(ClientToServer::SubmitBet, static_cast<std::int32_t>(total));
}

} // namespace Nimbra::BandarSakong::Client
