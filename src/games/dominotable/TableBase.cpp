/*
 * Carries what the domino tables share: the way from viewer to seated player and back, the money
 * dialogs, the away question, chat and prize notices. A chosen seat or a quick seat opens the
 * buy-in dialog, its confirm sends a request, and the seat counts as held only once the server's
 * answer reaches a handler here. `isReadySit` marks a seat asked for or held, `isSitting` one that
 * was granted. Limits and reactions particular to a game come from virtual hooks such as
 * `BuyInRange` and `OnSeatGranted`, and `SetUpRoom` must succeed before the client's handler is
 * set.
 */
#include "games/dominotable/TableBase.h"

#include "framework/SceneNames.h"
#include "framework/gameclient/GameClientEntry.h"
#include "framework/net/Require.h"
#include "framework/net/WireError.h"
#include "framework/packets/Constance.h"
#include "framework/ui/Extensions.h"

#include <cmath>

namespace Nimbra::DominoTable {
namespace {

using Tarn::GameClient::GameClientEntry;
using Tarn::GameClient::UidFromLobby;

/// The token and the user id go out this often, for the whole scene.
constexpr Seconds UserIdInterval = 1s;
/// The desktop game log scrolls to its newest line this long after writing it.
constexpr Seconds GameLogScrollDelay = 0.1s;
const QColor ChatColour{20, 20, 20};
/// The special hands, from 1, as the prize ticker names them.
constexpr std::array<const char*, 4> PrizeNames{" Win Enam Dewa ", " Win Empat Balak ", " Win Murni Besar ",
                                                " Win Murni Kecil "};
constexpr std::array<Seconds, 4> PrizeEffectTimes{5s, 5s, 2.8s, 2.8s};

} // namespace

// The seat number starts at -1 or 0, depending on what the table uses for a viewer. Where it is 0,
// the number alone does not tell a viewer from the player at seat 0; `isSitting` does.
DominoTableBase::DominoTableBase(Component& scene, Platform& platform, DominoClient& client, const RequestOps& requests,
                                 UnseatedNumber unseated)
    : Component(scene, "."), _client(client), _platform(platform), _logger("DominoGameClient"), _requests(requests),
      _unseated(unseated), mySeatNumber(unseated == UnseatedNumber::None ? -1 : 0) {
    client.OnDisconnected.Subscribe(*this, &DominoTableBase::Disconnected);
    client.OnReconnectedByServer.Subscribe(*this, &DominoTableBase::Reconnected);
    client.OnValidatedByServer.Subscribe(*this, &DominoTableBase::Validated);

    for (int seat = 0; seat < _seats.Count(); ++seat)
        _seats[seat].OnChosen.Subscribe(*this, [this, seat] { ChooseSeat(seat); });
    _standUpButton.OnClick.Subscribe(*this, &DominoTableBase::StandUp);
    _lobbyButton.OnClick.Subscribe(*this, &DominoTableBase::ToLobby);
    _topUpButton.OnClick.Subscribe(*this, &DominoTableBase::OpenTopUp);
    _chatSend.OnClick.Subscribe(*this, &DominoTableBase::SendChat);
    _chatField.OnSubmit.Subscribe(*this, &DominoTableBase::SendChat);
    // The field takes the keys as it opens, as at every table.
    // The emoticon picker gives way to it, rather than lie over the own seat and the bubble that a message brings.
    _chatToggle.IsOn.SubscribeToChanges(*this, [this](bool isOpen) {
        if (!isOpen)
            return;
        _chrome.CloseEmoticons();
        _chatField.Focus();
    });
    _afkBackButton.OnClick.Subscribe(*this, [this] {
        SendAfkBack();
        IsPlaying();
    });
    _chrome.OnEmoticon.Subscribe(*this, &DominoTableBase::SendEmoticon);
    // Quitting at a domino table forgets every stored setting of the app, the language among them.
    platform.Scenes.OnAppQuit.Subscribe(*this, [this] { _platform.StoredSettings.DeleteAll(); });
    _afkLeaveButton.OnClick.Subscribe(*this, [this] {
        // The player leaves: a buy-back waiting behind the question goes with it.
        _buyBackBehindAway.Stop();
        _buyBackDialog.Hide();
        // Hidden only after the waiting routine has stopped: `isSitting` is still true here, so
        // `BuyBackAfterAway` would take the closed question as answered and bring the buy-back
        // forward.
        _afkDialog.Hide();
        ToLobby();
    });

    // One dialog serves both ways to a seat; `_isQuickSeat`, set by whichever of `ChooseSeat` and
    // `Show` opened it last, decides which request goes out.
    _buyInDialog.OnConfirm.Subscribe(*this, [this](const Decimal& amount) {
        if (_isQuickSeat)
            PlayNow(amount, _quickSeatSetting, _buyInDialog.IsOptionOn());
        else
            ReadySeat(_chosenSeat, amount);
    });
    _buyInDialog.OnOptionChanged.Subscribe(*this, [this](bool isOn) {
        if (!_isQuickSeat || !QuickSeatOffersBanker())
            return;
        // The banker's seat asks for the banker's minimum, and the amount follows it.
        const Decimal minimum(isOn ? _quickSeat.DealerMinimumAmount : _quickSeat.MinimumAmount);
        // As in `Show`, a maximum of 0 or less leaves the wallet as the only limit.
        const Decimal maximum = _quickSeat.MaximumAmount > 0 ? Decimal(_quickSeat.MaximumAmount) : userChips;
        _buyInDialog.ChangeRange({.Minimum = minimum,
                                  .Maximum = std::min(maximum, userChips),
                                  .Step = BuyInRange(0).Step,
                                  .IsUsd = IsUsd(),
                                  .Least = minimum});
        _buyInDialog.ShowFigures(QuickSeatMinimumText(), MoneyText(maximum), MoneyText(userChips));
    });
    _buyBackDialog.OnConfirm.Subscribe(*this, &DominoTableBase::ReBuyBack);
    _topUpDialog.OnConfirm.Subscribe(*this, &DominoTableBase::TopUpAmount);

    _insufficientOk.OnClick.Subscribe(*this, [this] { _insufficientNotice.Hide(); });
    // These stay out of sight until a handler has a reason to show them.
    _afkDialog.Hide();
    _feedback.Hide();
    for (const Node& effect : _prizeEffects)
        effect.Hide();
    _insufficientNotice.Hide();
    _tableCommission.Hide();
    _standUpButton.Hide();
    _topUpButton.Hide();
}

void DominoTableBase::OnStart() {
    InGameLoading();
    SendUserId();
}

Routine DominoTableBase::InGameLoading() {
    _loadingScreen.Show();
    // The name arrives through `ProfileName`, so the screen lifts with the first profile message
    // that has one. When the room cannot be set up, `Validated` lifts it instead.
    co_await WaitUntil([this] { return !_accountName.Text().isEmpty(); });
    _loadingScreen.Hide();
}

// Runs from the start of the scene without waiting for `Validated`; each round reads the token and
// id afresh, so new ones go out with the next message.
Routine DominoTableBase::SendUserId() {
    while (true) {
        // The token goes out with each, so this is never logged.
        _client.SendMessage(_requests.UserId, EmoticonPacket{_userToken, userId});
        co_await Wait(UserIdInterval);
    }
}

// The identity is stored before the room is set up, because the periodic user id message needs it
// even if the set-up fails.
void DominoTableBase::Validated(const JoinedGameServerPacket& packet) {
    agentName = packet.AgentName;
    _userName = packet.Name;
    _roomName = packet.RoomName;
    userId = packet.DatabaseUserId;
    _userToken = packet.DatabaseToken;
    try {
        SetUpRoom(packet);
    } catch (const std::exception& error) {
        // A room whose limits are missing or malformed cannot be played; the player is led back to the lobby.
        _logger.Error(error);
        _loadingScreen.Hide();
        ShowGeneralLog(Tr("^table_unusable"));
        return;
    }
    // Set only after `SetUpRoom` has succeeded; a room that throws returns above and never gets
    // this far.
    _client.SetHandler();
    _tableCommission.SetShown(agentName != "casual");
    _chrome.ShowLogoOf(agentName);
}

// Only a reconnection in the middle of a round sets the flag. It is static, so it outlives this
// table.
void DominoTableBase::Reconnected() {
    if (IsInRound())
        GameClientEntry::reconnectable = true;
}

void DominoTableBase::Disconnected() {
    // A close of our own, to load the table of a quick seat, is no loss.
    if (_isReloading)
        return;
    ShowGeneralLog(Tr("^disconnected_from_server"));
}

QString DominoTableBase::MoneyText(const Decimal& value) const {
    return Extensions::ToStringWithCommas(value, IsUsd());
}

std::size_t DominoTableBase::CheckSeat(std::int64_t seat) const {
    return RequireIndex(seat, _seats.Count(), "seat");
}

void DominoTableBase::Play(const QString& sound) {
    _audio.Play(sound);
}

// Requests.

void DominoTableBase::ChooseSeat(int seat) {
    if (isReadySit || isSitting) {
        _logger.Info("Sitting");
        return;
    }
    _isQuickSeat = false;
    _chosenSeat = seat;
    const AmountRange range = BuyInRange(seat);
    // Both conditions belong to the room: without `ShortWalletStops` or a `Least`, the dialog
    // opens even for a wallet that is too small.
    if (range.ShortWalletStops && range.Least && userChips < *range.Least) {
        _insufficientNotice.Show();
        return;
    }
    _buyInDialog.ShowOption(false);
    _buyInDialog.ShowFigures(MoneyText(range.Least.value_or(range.Minimum)), MoneyText(range.Maximum),
                             MoneyText(userChips));
    _buyInDialog.Open(range);
}

// Opens the buy-in dialog for a quick seat, with the limits of the chosen room setting in place of
// this table's. The step still comes from `BuyInRange(0)`, as no seat is known yet.
void DominoTableBase::Show(const SitInSetting& setting) {
    const Decimal minimum(setting.MinimumAmount);
    // A maximum of 0 or less sets no limit but the wallet.
    const Decimal maximum = setting.MaximumAmount > 0 ? Decimal(setting.MaximumAmount) : userChips;
    if (userChips < minimum) {
        _insufficientNotice.Show();
        return;
    }
    _isQuickSeat = true;
    _quickSeat = setting;
    _quickSeatSetting = setting.RoomSettingId;
    AmountRange range = BuyInRange(0);
    range.Minimum = minimum;
    // With a wallet of 50,000, a room maximum of 20,000 gives 20,000, and a maximum of 80,000 or
    // of 0 gives 50,000. The figures shown beside it keep the room's own maximum, 80,000 in the
    // second case.
    range.Maximum = std::min(maximum, userChips);
    range.Least = std::nullopt;
    _buyInDialog.ShowOption(true);
    _buyInDialog.SetOption(Tr(QuickSeatOffersBanker() ? "^sit_as_dealer" : "^fast_room"));
    _buyInDialog.ShowFigures(QuickSeatMinimumText(), MoneyText(maximum), MoneyText(userChips));
    _buyInDialog.Open(range);
}

QString DominoTableBase::QuickSeatMinimumText() const {
    // At a table with a banker both minimums stand, whichever the toggle asks for.
    if (!QuickSeatShowsBankersMinimum())
        return MoneyText(Decimal(_quickSeat.MinimumAmount));
    return MoneyText(Decimal(_quickSeat.MinimumAmount)) + " / " + MoneyText(Decimal(_quickSeat.DealerMinimumAmount));
}

// Marks the seat as asked for before the server has agreed. A refusal has to undo both fields,
// which `SeatRefused` and its neighbours do.
void DominoTableBase::ReadySeat(int seat, const Decimal& money) {
    isReadySit = true;
    mySeatNumber = seat;
    _client.SendMessage(_requests.SeatNumber, SeatPacket{seat, money, userId, _userName, _userToken});
}

void DominoTableBase::PlayNow(const Decimal& money, std::int32_t roomSettingId, bool option) {
    // The dialog has one toggle with two meanings. Switched on, it sets `CapsaSitAsDealer` at a
    // table that offers the banker's seat and `FastRoom` at any other; switched off, it leaves
    // both false.
    const bool asBanker = option && QuickSeatOffersBanker();
    const ClientViewerRequestQuickSeatPacket request{.AgentName = agentName,
                                                     .SitInAmount = money,
                                                     .RoomSettingId = roomSettingId,
                                                     .CapsaSitAsDealer = asBanker,
                                                     .FastRoom = option && !asBanker};
    _client.SendMessage(_requests.PlayNow, request, [this](Tarn::Networking::ResponseStatus, const auto&) {
        // The server answers with a ticket of its own, or with a refusal that it shows.
        _logger.Info("Quick seat answered");
    });
}

// Only asks. The seat and the flags stay as they are until the server's answer leads to `SeatLeft`
// or `OwnSeatRemoved`.
void DominoTableBase::StandUp() {
    _client.SendMessage(_requests.RemoveSeat, Int32Packet{mySeatNumber});
}

void DominoTableBase::ReBuyBack(const Decimal& money) {
    _client.SendMessage(_requests.BuyBack, SeatPacket{mySeatNumber, money, userId, _userName, _userToken});
}

void DominoTableBase::TopUpAmount(const Decimal& money) {
    _client.SendMessage(_requests.TopUp, SeatPacket{mySeatNumber, money, userId, _userName, _userToken});
}

void DominoTableBase::OpenTopUp() {
    // No range means that this table, or its present state, allows no top-up, and the dialog stays
    // closed.
    const std::optional<AmountRange> range = TopUpRange();
    if (!range)
        return;
    _topUpDialog.ShowFigures({}, {}, MoneyText(userChips));
    _topUpDialog.Open(*range);
}

void DominoTableBase::GameLog(const QString& text, const QColor& colour) {
    if (_platform.Scenes.ActiveSceneName().contains(u"Android"))
        return;
    const Node found = TryFind("gameLog/text");
    // A scene without a log is valid, and the line is then dropped.
    if (found.IsEmpty())
        return;
    const Label log{found, "."};
    // Escaped because the line is set as markup: a "<" in a name or message would otherwise be
    // read as a tag.
    const QString line = QString("<font color=\"%1\">%2</font>").arg(colour.name(), text.toHtmlEscaped());
    const QString before = log.Text();
    log.SetMarkup(before.isEmpty() ? line : before + "<br>" + line);
    _gameLogScroll = After(GameLogScrollDelay, [this] { TryFind("gameLog").Set("atEnd", true); });
}

void DominoTableBase::ToLobby() {
    // Tests `isReadySit` rather than `isSitting`, so that a seat asked for but not yet granted is
    // given up as well.
    if (isReadySit)
        StandUp();
    _platform.Scenes.Load(toLogin ? SceneNames::Login : SceneNames::Lobby);
}

void DominoTableBase::SendChat() {
    const QString text = _chatField.Text.Get().trimmed();
    // Text of blanks alone counts as empty after the trim; the field then stays open as it is.
    if (!isSitting || text.isEmpty())
        return;
    _client.SendMessage(_requests.Chat, EmoticonPacket{text, mySeatNumber});
    _chatField.Text.Set({});
    // As at every table: the field goes, and the picker with it, and leave the bubble that shows the message in sight.
    _chatToggle.IsOn.Set(false);
    _chrome.CloseEmoticons();
}

void DominoTableBase::IsPlaying() {
    _client.SendMessage(_requests.CheckAfk, Int32Packet{mySeatNumber});
}

void DominoTableBase::SendEmoticon(const QString& name) {
    // Only a seated player's emoticon goes out; the phone shows none that come back.
    if (isSitting)
        _client.SendMessage(_requests.Emoticon, EmoticonPacket{name, mySeatNumber});
}

// Stops the count along with the question. Hiding the dialog is also what `BuyBackAfterAway` waits
// for, so a buy-back held behind it comes forward.
void DominoTableBase::SendAfkBack() {
    _client.SendMessage(_requests.AfkBack, mySeatNumber);
    _awayCountdown.Stop();
    _afkDialog.Hide();
}

// The shared handlers.

void DominoTableBase::ProfileName(const QString& name) {
    _userName = name;
    _accountName.SetText(name);
    _ownPicture.LoadProfileOf(_platform.Http, name);
}

void DominoTableBase::ProfileMoney(const Decimal& wallet) {
    userChips = wallet;
    _accountMoney.SetText(MoneyText(wallet));
}

void DominoTableBase::SeatTaken(int seat, const QString& name, const Decimal& money) {
    DominoSeat& view = SeatAt(seat);
    view.Assign(name, money, MoneyText(money), _platform.Http);
}

void DominoTableBase::SeatLeft(int seat) {
    DominoSeat& view = SeatAt(seat);
    view.Vacate();
    view.BetResult.Clear();
    // The server's notice covers every seat; only when it names the viewer's own number does the
    // viewer's state go back too.
    if (seat == mySeatNumber) {
        LeaveSeatReset();
        _playNowButton.Show();
        _topUpButton.Hide();
        _lobbyButton.Show();
    }
}

// Takes the viewer back to standing, whichever message brought it about. The hook comes last, so a
// game's own clean-up already finds the flags cleared and the dialogs closed.
void DominoTableBase::LeaveSeatReset() {
    for (DominoSeat& seat : _seats)
        seat.ShowSeatButton(true);
    ForgetSeatNumber();
    isReadySit = false;
    isSitting = false;
    // Stopped before the away dialog is hidden, since that hiding is the signal the waiting
    // buy-back listens for.
    _buyBackBehindAway.Stop();
    _afkDialog.Hide();
    _buyBackDialog.Hide();
    _standUpButton.SetInteractable(true);
    _standUpButton.Hide();
    _lobbyButton.Show();
    OnLeaveSeat();
}

// A table that does not use -1 keeps the last number here, which `ReadySeat` may have set for a
// seat that was never granted. Code there must not take the number as proof of a seat.
void DominoTableBase::ForgetSeatNumber() {
    if (_unseated == UnseatedNumber::None)
        mySeatNumber = -1;
}

// Used for a fresh seat and, through `BoughtBack`, for a seat kept after buying back, so it has to
// be safe to run while already seated.
void DominoTableBase::OwnSeatGranted(int seat, const Decimal& money, bool roundStart) {
    // Checked before any state changes.
    CheckSeat(seat);
    for (DominoSeat& view : _seats)
        view.ShowSeatButton(false);
    mySeatNumber = seat;
    tableMoney = money;
    isReadySit = true;
    isSitting = true;
    Constance::isViewer = false;
    _standUpButton.Show();
    _standUpButton.SetInteractable(true);
    _topUpButton.Show();
    _lobbyButton.Hide();
    _playNowButton.Hide();
    for (DominoSeat& view : _seats)
        view.PlayerCard.clear();
    // Comes after the number, the money and the flags are set and the old cards forgotten, so that
    // the game's hook can rely on all of them.
    OnSeatGranted(roundStart);
}

void DominoTableBase::OwnSeatRemoved() {
    LeaveSeatReset();
    _playNowButton.Show();
    _topUpButton.Hide();
    _lobbyButton.Show();
}

// An empty reason brings the table's own notice, which a game may replace; any other is shown as
// text, translated first if it is a language key.
void DominoTableBase::SeatRefused(const QString& reason) {
    Constance::isViewer = true;
    isReadySit = false;
    ForgetSeatNumber();
    _buyInDialog.Hide();
    OnSeatRefused();
    _logger.Info("Seat refused: " + reason);
    if (reason.isEmpty())
        ShowFailedSeatNotice();
    else
        ShowEmptyGeneralDialog(TrIfKey(reason));
}

void DominoTableBase::SeatAlreadyTaken() {
    Constance::isViewer = true;
    isReadySit = false;
    ForgetSeatNumber();
    // The buy-in dialog closed at the confirm: without a word the player would be left standing, not knowing why.
    ShowEmptyGeneralDialog(Tr("^seat_not_free"));
}

void DominoTableBase::SameAddress() {
    isReadySit = false;
    isSitting = false;
    ForgetSeatNumber();
    ShowEmptyGeneralDialog(Tr("^same_address_at_table"));
}

void DominoTableBase::AgentHasNoMoney() {
    isReadySit = false;
    isSitting = false;
    ForgetSeatNumber();
    ShowEmptyGeneralDialog(Tr("^agent_no_money"));
}

void DominoTableBase::Chat(const EmoticonPacket& chat) {
    SeatAt(chat.int_value).ChatBubble.ShowText(chat.string_value, ChatColour, 2.5);
}

// The notice may arrive while a dialog is already open, so the own seat's result has to be checked
// again here.
void DominoTableBase::SeatHeld(int seat, int seconds) {
    SeatAt(seat).BetResult.ShowReserved(seconds);
    KeepOnePromptInSight();
}

void DominoTableBase::BackFromAway(int seat) {
    SeatAt(seat).BetResult.Clear();
}

// The away question and the buy-back can arrive in either order. This handler and `OfferBuyBack`
// both test for the other dialog, so the buy-back ends up behind in both cases.
void DominoTableBase::AskIfStillThere(int seconds) {
    _afkDialog.Show();
    _awayCountdown = AwayCountdown(seconds);
    if (_buyBackDialog.IsShown())
        PutBuyBackBehindAway();
    KeepOnePromptInSight();
}

void DominoTableBase::PutBuyBackBehindAway() {
    // One dialog at a time: the away question goes first, since its answer decides whether the player stays, and the
    // buy-back waits behind it, its count standing still, until the question is answered or has timed out.
    _buyBackDialog.StepAside();
    _buyBackBehindAway = BuyBackAfterAway();
}

Routine DominoTableBase::BuyBackAfterAway() {
    co_await WaitUntil([this] { return !_afkDialog.IsShown(); });
    // The question also closes when the player has lost the seat, and then there is nothing left
    // to buy back into.
    if (isSitting)
        _buyBackDialog.StepBack();
}

// Counts by frame time and shows the nearest whole second: 9.4 left reads 9, and 9.6 reads 10.
// With 0 or fewer seconds the question closes at once.
Routine DominoTableBase::AwayCountdown(double seconds) {
    while (seconds > 0) {
        _afkText.SetText(Tr("^continue_play", {QString::number(std::lround(seconds))}));
        co_await NextFrame();
        seconds -= GetClock().DeltaTime().count();
    }
    _afkDialog.Hide();
}

void DominoTableBase::OfferBuyBack(int seconds) {
    const std::optional<AmountRange> range = BuyBackRange();
    // Without a range no buy-back can be offered, so the player gives up the seat unasked.
    if (!range) {
        StandUp();
        return;
    }
    _buyBackDialog.ShowFigures({}, {}, MoneyText(userChips));
    _buyBackDialog.Open(*range);
    _buyBackDialog.StartCountdown(seconds);
    if (_afkDialog.IsShown())
        PutBuyBackBehindAway();
    KeepOnePromptInSight();
}

// Renews the plate of any seat that bought back; the viewer's own money and buttons change only in
// `BoughtBack`.
void DominoTableBase::BoughtBackAll(const Domino_ToClientPacket& seat) {
    DominoSeat& view = SeatAt(seat.value);
    view.Assign(seat.userName, seat.tableMoney, MoneyText(seat.tableMoney), _platform.Http);
    view.BetResult.Clear();
}

void DominoTableBase::BoughtBack(const Domino_ToClientPacket& seat) {
    OwnSeatGranted(seat.value, seat.tableMoney, seat.roundStart);
    _buyBackDialog.Hide();
}

// Without the money the seat cannot be kept, so a refusal ends in a request to stand up.
void DominoTableBase::BuyBackRefused() {
    _buyBackDialog.Hide();
    StandUp();
}

void DominoTableBase::ToppedUpAll(int seat, const Decimal& money) {
    DominoSeat& view = SeatAt(seat);
    view.tableMoney = money;
    view.ShowMoney(MoneyText(money));
}

// Only the viewer's own amount; the figure on the plate comes from `ToppedUpAll`.
void DominoTableBase::ToppedUp(const Decimal& money) {
    tableMoney = money;
}

// `toLogin` is set before the message shows, because closing the message runs `ToLobby`, which
// then loads the login scene instead of the lobby.
void DominoTableBase::SessionMessage(const QString& key) {
    toLogin = true;
    ShowGeneralLog(Tr(key));
}

void DominoTableBase::SessionEnd() {
    _platform.Scenes.Load(SceneNames::Login);
}

void DominoTableBase::RoomClosed() {
    ShowGeneralLog(Tr("^disconnected_from_server"));
}

// Joins another table by loading the same scene again. The ticket lies in a static, so it survives
// the load.
void DominoTableBase::TakeQuickSeat(const QString& ticket) {
    Constance::isViewer = false;
    UidFromLobby::JoiningRoomUid = ticket;
    // The ticket admits to a table, so it is not logged.
    Log::Line("Success requesting join room, opening game scene");
    // Must precede the disconnect, or `Disconnected` would report a lost connection.
    _isReloading = true;
    _client.Disconnect("Reload scene");
    _platform.Scenes.Load(_platform.Scenes.ActiveSceneName());
}

// Reads a whole number from the room's properties. A missing key and text such as "1.5" both throw
// rather than pass as 0; thrown from within `SetUpRoom`, the error ends in the message that the
// table is unusable.
int DominoTableBase::RoomNumber(const JoinedGameServerPacket& packet, const char* key) {
    const auto text = packet.RoomExtraProperties.find(key);
    if (text == packet.RoomExtraProperties.end())
        throw WireError(std::string("The room has no \"") + key + "\"");
    bool isNumber = false;
    const int value = text->second.toInt(&isNumber);
    if (!isNumber)
        throw WireError(std::string("The room's \"") + key + "\" is not a whole number");
    return value;
}

void DominoTableBase::AnnounceWinner(const JackpotBonusPacket& winner) {
    bool isNumber = false;
    const int prize = winner.prize.toInt(&isNumber);
    // The prize comes as text. Outside 1 to 4 there is no name for it, and the index below would
    // leave the array.
    if (!isNumber || prize < 1 || prize > 4)
        return;
    _ticker.Add(winner.playerName + PrizeNames[static_cast<std::size_t>(prize - 1)] + winner.amount.ToString());
}

void DominoTableBase::ShowPrize(int prize) {
    // The check belongs here because `ParticleFX` uses the number as an index without one.
    if (prize >= 1 && prize <= 4)
        ParticleFX(prize);
}

Routine DominoTableBase::ParticleFX(int prize) {
    const Node& effect = _prizeEffects[prize - 1];
    effect.Show();
    // The triggers count from 1, the effects from 0: prize 3 fires "Jackpot03" and shows the
    // effect at index 2.
    _jackpotFx.SetTrigger(QStringLiteral("Jackpot0%1").arg(prize));
    co_await Wait(PrizeEffectTimes[static_cast<std::size_t>(prize - 1)]);
    effect.Hide();
}

void DominoTableBase::GameLog(const QString& text, const QColor& colour) const {
    (void)text;
    (void)colour;
}

void DominoTableBase::Feedback(const QString& text, const QColor& colour) {
    _feedback.SetText(text);
    _feedback.SetColor(colour);
    _feedback.Show();
}

// While either dialog is open, the own seat's result steps aside; the other seats keep theirs. The
// result has no say in this itself, so whatever opens a dialog or shows a notice calls here.
void DominoTableBase::KeepOnePromptInSight() {
    const bool isAsked = _afkDialog.IsShown() || _buyBackDialog.IsShown();
    for (int seat = 0; seat < Seats().Count(); ++seat)
        Seats()[seat].BetResult.StepAside(isAsked && seat == mySeatNumber);
}

void DominoTableBase::TurnSeatsToOwnSeat() {
    // A viewer counts as -1. Nothing happens until the own seat differs from the one last applied,
    // so repeated calls do not disturb the hidden places.
    if (const int ownSeat = isSitting ? mySeatNumber : -1; ownSeat != _ownSeat) {
        Set("ownSeat", ownSeat);
        _ownSeat = ownSeat;
        // A seat that moved to the other half of the felt fills its row from the other end.
        for (const DominoSeat& seat : _seats)
            seat.StandHidden();
    }
}

// For messages that end the stay: closing this one leaves the table. `ShowEmptyGeneralDialog` only
// informs, and the player stays.
void DominoTableBase::ShowGeneralLog(const QString& text) {
    _generalDialog.ShowMessage(text, [this] { ToLobby(); });
}

void DominoTableBase::ShowEmptyGeneralDialog(const QString& text) {
    _emptyGeneralDialog.ShowMessage(text);
}

} // namespace Nimbra::DominoTable
