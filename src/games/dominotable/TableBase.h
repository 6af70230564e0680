#pragma once

#include "engine/platform/Platform.h"
#include "framework/gameclient/SitInSetting.h"
#include "framework/packets/JackpotPackets.h"
#include "framework/packets/ValuePackets.h"
#include "framework/ui/MessageDialog.h"
#include "games/dominotable/client/DominoClient.h"
#include "games/dominotable/views/AmountDialog.h"
#include "games/dominotable/views/DominoSeat.h"
#include "games/dominotable/views/TableChrome.h"
#include "room/views/Announcers.h"

namespace Nimbra::DominoTable {

/// The colours of the table's notices and bubbles.
namespace Colour {
inline constexpr QColor White{255, 255, 255};
inline constexpr QColor Green{90, 210, 110};
inline constexpr QColor Yellow{250, 215, 80};
} // namespace Colour

/// The requests that every table of the family makes, each under its game's own number.
struct RequestOps {
    AnyOpCode SeatNumber;
    AnyOpCode RemoveSeat;
    AnyOpCode Chat;
    AnyOpCode Emoticon;
    AnyOpCode CheckAfk;
    AnyOpCode UserId;
    AnyOpCode BuyBack;
    AnyOpCode PlayNow;
    AnyOpCode AfkBack;
    AnyOpCode TopUp;

    /// The requests of an op table that names them as every table of the family does.
    template <class Request>
    static constexpr RequestOps Of() {
        return {.SeatNumber = Request::SEND_SEAT_NUMBER,
                .RemoveSeat = Request::REMOVE_SEAT_NUMBER,
                .Chat = Request::SEND_CHAT,
                .Emoticon = Request::SEND_EMOTICON,
                .CheckAfk = Request::SEND_CHECK_AFK,
                .UserId = Request::SEND_USERID,
                .BuyBack = Request::SEND_BUYBACK,
                .PlayNow = Request::SEND_PLAYNOW,
                .AfkBack = Request::SEND_AFKBACK,
                .TopUp = Request::TOP_UP};
    }
};

/// What the player's seat number reads while the player holds no seat; it goes out in what the client sends then.
enum class UnseatedNumber {
    /// -1, as the QiuQiu server has it.
    None,
    /// 0 before any seat is asked for, and then the seat asked for last, also once it is left or refused: the
    /// number that the banker tables' servers are sent.
    LastAskedFor,
};

/// What the domino and banker tables share: the player's account and seat, the seats' occupants, buy-back and top-up,
/// the away question, held seats, chat, the prize ticker, the session's end and the way out. A game adds its round
/// and binds its op codes onto these handlers. Every handler that is given a seat checks it before it changes
/// anything, so a bad message is dropped whole.
class DominoTableBase : public Component, public ISitInDialogController {
public:
    DominoTableBase(Component& scene, Platform& platform, DominoClient& client, const RequestOps& requests,
                    UnseatedNumber unseated);

    /// The quick seat that the play-now list chose.
    using Node::Show;
    void Show(const SitInSetting& setting) override;

    /// The tutorial's line of the table's menu, which the game points at its page.
    Room::Client::TutorialButtonController& Tutorial() { return _chrome.Tutorial(); }

    void ReadySeat(int seat, const Decimal& money);
    /// `option` is the dialog's toggle: a fast room, or the banker's seat where the table offers it.
    void PlayNow(const Decimal& money, std::int32_t roomSettingId, bool option);
    void StandUp();
    void ReBuyBack(const Decimal& money);
    void TopUpAmount(const Decimal& money);
    void ToLobby();

    [[nodiscard]] int MySeatNumber() const { return mySeatNumber; }
    [[nodiscard]] const Decimal& TableMoney() const { return tableMoney; }
    [[nodiscard]] const Decimal& Wallet() const { return userChips; }
    [[nodiscard]] bool IsSitting() const { return isSitting; }

protected:
    /// Money as the table writes it: two decimals at "usd" tables, whole numbers elsewhere.
    [[nodiscard]] QString MoneyText(const Decimal& value) const;
    /// The quick seat's minimum as its dialog writes it.
    [[nodiscard]] QString QuickSeatMinimumText() const;
    [[nodiscard]] bool IsUsd() const { return agentName == "usd"; }
    /// Whether the away question stands, before which every other dialog gives way.
    [[nodiscard]] bool AsksIfStillThere() const { return _afkDialog.IsShown(); }
    [[nodiscard]] DominoSeat& SeatAt(std::integral auto seat) { return _seats[static_cast<int>(CheckSeat(seat))]; }
    std::size_t CheckSeat(std::int64_t seat) const;
    [[nodiscard]] Numbered<DominoSeat>& Seats() { return _seats; }

    /// The room set-up of the game: reads its limits (throwing WireError when one is missing) and binds its ops.
    virtual void SetUpRoom(const JoinedGameServerPacket& packet) = 0;
    /// The buy-in limits of a seat chosen on the table.
    virtual AmountRange BuyInRange(int seat) const = 0;
    /// The buy-back limits, or nothing when the wallet cannot cover the minimum.
    virtual std::optional<AmountRange> BuyBackRange() const = 0;
    /// The top-up limits, or nothing when no top-up is possible now.
    virtual std::optional<AmountRange> TopUpRange() const = 0;
    /// Whether the quick seat's toggle asks for the banker's seat rather than a fast room.
    [[nodiscard]] virtual bool QuickSeatOffersBanker() const { return false; }
    /// Whether the quick seat's minimum is written with the banker's after it.
    [[nodiscard]] virtual bool QuickSeatShowsBankersMinimum() const { return false; }
    /// The game's part of leaving the seat.
    virtual void OnLeaveSeat() {}
    /// The game's part of a seat refused, once the buy-in dialog is hidden and before the reason shows.
    virtual void OnSeatRefused() {}
    /// The game's own notice of a seat refused without a reason.
    virtual void ShowFailedSeatNotice() = 0;
    virtual void OnSeatGranted(bool roundStart) { (void)roundStart; }
    /// Whether the player's round is under way, for a reconnection.
    [[nodiscard]] virtual bool IsInRound() const { return playerPlaying; }

    /// A whole number of the room's properties. Throws WireError when it is missing or malformed.
    static int RoomNumber(const JoinedGameServerPacket& packet, const char* key);

    /// Binds the messages that mean the same at every table of the family. The games' op tables give them the same
    /// names under other numbers.
    template <class Op>
    void BindSharedMessages() {
        _client.On<Domino_ToClientPacket>(Op::COMFIRM_SEAT, [this](const Domino_ToClientPacket& seat) {
            OwnSeatGranted(seat.value, seat.tableMoney, seat.roundStart);
        });
        _client.On(Op::REMOVE_SEAT, [this] { OwnSeatRemoved(); });
        _client.On<QString>(Op::FAILED_SEAT, [this](const QString& reason) { SeatRefused(reason); });
        _client.On(Op::FAILED_TO_SIT, [this] { SeatAlreadyTaken(); });
        _client.On(Op::SAME_IP, [this] { SameAddress(); });
        _client.On(Op::AGENT_NO_MONEY, [this] { AgentHasNoMoney(); });
        _client.On<QString>(Op::PROFILE_USERNAME, [this](const QString& name) { ProfileName(name); });
        _client.On<Decimal>(Op::PROFILE_USERMONEY, [this](const Decimal& wallet) { ProfileMoney(wallet); });
        _client.On<EmoticonPacket>(Op::RETURN_CHAT, [this](const EmoticonPacket& chat) { Chat(chat); });
        // Emoticons are not shown on the phone.
        _client.On<EmoticonPacket>(Op::RETURN_EMOTICON,
                                   [this](const EmoticonPacket& emoticon) { CheckSeat(emoticon.int_value); });
        _client.On<std::int32_t>(Op::END_CHECK_AFK, [this](std::int32_t seconds) { AskIfStillThere(seconds); });
        _client.On<std::int32_t>(Op::CONFIRM_AFKBACK, [this](std::int32_t seat) { BackFromAway(seat); });
        _client.On<Domino_ToClientPacket>(Op::COMFIRM_BUYBACK_ALL,
                                          [this](const Domino_ToClientPacket& seat) { BoughtBackAll(seat); });
        _client.On<Domino_ToClientPacket>(Op::COMFIRM_BUYBACK,
                                          [this](const Domino_ToClientPacket& seat) { BoughtBack(seat); });
        _client.On(Op::FAILED_BUYBACK, [this] { BuyBackRefused(); });
        _client.On<Domino_ToClientPacket>(Op::CONFIRM_TOPUP_ALL, [this](const Domino_ToClientPacket& seat) {
            ToppedUpAll(seat.value, seat.tableMoney);
        });
        _client.On<Decimal>(Op::CONFIRM_TOPUP, [this](const Decimal& money) { ToppedUp(money); });
        _client.On<JackpotBonusPacket>(Op::SEND_JACKPOT_WINNER_ALLROOM,
                                       [this](const JackpotBonusPacket& winner) { AnnounceWinner(winner); });
        _client.On(Op::MultipleLogin, [this] { SessionMessage("^multiple_login"); });
        _client.On(Op::AFK, [this] { SessionMessage("^inactive_too_long"); });
        _client.On(Op::LogOut, [this] { SessionMessage("^successfully_log_out"); });
        _client.On(Op::Maintenance, [this] { SessionMessage("^server_maintenance"); });
        _client.On(Op::SESSION_END, [this] { SessionEnd(); });
        _client.On(Op::END_CHECK_OVERAMOUNT, [this] { RoomClosed(); });
        _client.On(Op::DISCONNECT_CLOSEROOM, [this] { RoomClosed(); });
    }

    // The shared handlers, each named for what the message means.
    void ProfileName(const QString& name);
    void ProfileMoney(const Decimal& wallet);
    void SeatTaken(int seat, const QString& name, const Decimal& money);
    void SeatLeft(int seat);
    void OwnSeatGranted(int seat, const Decimal& money, bool roundStart);
    void OwnSeatRemoved();
    void SeatRefused(const QString& reason);
    void SeatAlreadyTaken();
    void SameAddress();
    void AgentHasNoMoney();
    void Chat(const EmoticonPacket& chat);
    void SeatHeld(int seat, int seconds);
    void BackFromAway(int seat);
    void AskIfStillThere(int seconds);
    void OfferBuyBack(int seconds);
    void BoughtBackAll(const Domino_ToClientPacket& seat);
    void BoughtBack(const Domino_ToClientPacket& seat);
    void BuyBackRefused();
    void ToppedUpAll(int seat, const Decimal& money);
    void ToppedUp(const Decimal& money);
    void SessionMessage(const QString& key);
    void SessionEnd();
    void RoomClosed();
    void TakeQuickSeat(const QString& ticket);

    /// A line of the prize ticker, for a prize from "1" to "4"; another prize adds none.
    void AnnounceWinner(const JackpotBonusPacket& winner);
    /// The effect of a special hand, from 1 to 4; another number shows none.
    void ShowPrize(int prize);
    /// The one-line notice over the table, until the round ends.
    void Feedback(const QString& text, const QColor& colour);
    void HideFeedback() const { _feedback.Hide(); }
    /// The desktop game log: a line in the colour given, at the end of the scene's `gameLog` list, which scrolls to
    /// it a moment later. The phone keeps no log: in a scene whose name contains "Android" it returns at once.
    void GameLog(const QString& text, const QColor& colour);

    /// The game log of the desktop table. The phone keeps none: in every scene whose name holds "Android" it returns
    /// at once, and the phone scenes are all this client has.
    void GameLog(const QString& text, const QColor& colour) const;
    void ShowGeneralLog(const QString& text);
    void ShowEmptyGeneralDialog(const QString& text);
    /// Turns the seats round the felt so that the player's own seat stands beside the own hand: writes the scene's
    /// `ownSeat`, the player's seat or -1 without one, when it changes. The seat numbers on the wire stay.
    void TurnSeatsToOwnSeat();
    /// One prompt at a time, each frame: while the player is asked whether still there or offered a buy-back, the own
    /// seat's held count, which tells the others the same, is not drawn beside the dialog.
    void KeepOnePromptInSight();
    void Play(const QString& sound);
    /// The presence signal: the player is still at the table.
    void IsPlaying();

    DominoClient& _client;
    Platform& _platform;
    Tarn::Logger::DebugLogger _logger;
    RequestOps _requests;
    const UnseatedNumber _unseated;
    Template<ChipView> _chipTemplate{*this, "chipTemplate"};
    CardPool _cardPool{*this};

    int mySeatNumber;
    Decimal tableMoney;
    std::int32_t userId = 0;
    Decimal userChips;
    QString _userName;
    QString _roomName;
    QString _userToken;
    QString agentName;
    bool isReadySit = false;
    bool isSitting = false;
    bool playerPlaying = false;
    bool toLogin = false;

    Label _roomTitle{*this, "roomName"};
    Label _gameIdText{*this, "gameId"};
    Node _tableCommission{*this, "tableCommission"};
    Button _standUpButton{*this, "standUpButton"};
    Button _lobbyButton{*this, "toLobbyButton"};
    Button _topUpButton{*this, "topUpButton"};
    Node _playNowButton{*this, "playNow/Button_PlayNowDropdown"};

    AmountDialog _buyInDialog{*this, "buyInDialog"};
    AmountDialog _buyBackDialog{*this, "buyBackDialog"};
    AmountDialog _topUpDialog{*this, "topUpDialog"};

private:
    Routine ParticleFX(int prize);
    void OnStart() override;
    void Validated(const JoinedGameServerPacket& packet);
    void Reconnected();
    void Disconnected();
    void ChooseSeat(int seat);
    void OpenTopUp();
    void LeaveSeatReset();
    void ForgetSeatNumber();
    void SendChat();
    void SendAfkBack();
    void SendEmoticon(const QString& name);
    Routine InGameLoading();
    Routine SendUserId();
    Routine AwayCountdown(double seconds);
    void PutBuyBackBehindAway();
    Routine BuyBackAfterAway();

    Numbered<DominoSeat> _seats{*this, "seat", _chipTemplate, _cardPool};
    TableChrome _chrome{*this};
    AudioSource _audio{_platform.Audio};
    Volume _volume{*this, "muteButton", _audio};
    Node _loadingScreen{*this, "loadingScreen"};
    Label _accountName{*this, "accountName"};
    Label _accountMoney{*this, "accountMoney"};
    PictureLoader _ownPicture{*this, "ownPicture"};
    /// The chat button, checked while its field is open.
    Toggle _chatToggle{*this, "chatButton"};
    Field _chatField{*this, "chatField"};
    Button _chatSend{*this, "chatSend"};
    Node _afkDialog{*this, "afkDialog"};
    Label _afkText{*this, "afkDialog/afkText"};
    Button _afkBackButton{*this, "afkDialog/afkBackButton"};
    Button _afkLeaveButton{*this, "afkDialog/afkLeaveButton"};
    MessageDialog _generalDialog{*this, "generalDialog"};
    MessageDialog _emptyGeneralDialog{*this, "emptyGeneralDialog"};
    Node _insufficientNotice{*this, "insufficientNotice"};
    Button _insufficientOk{*this, "insufficientNotice/insufficientOk"};
    Label _feedback{*this, "jackpotFeedBack"};
    Animator _jackpotFx{*this, "jackpotFx"};
    Numbered<Node> _prizeEffects{*this, "prizeEffect"};
    m_JackpotWinner _ticker{*this, "jackpotWinner"};
    TaskSlot _awayCountdown;
    TaskSlot _buyBackBehindAway;
    TaskSlot _gameLogScroll;
    std::int32_t _quickSeatSetting = 0;
    SitInSetting _quickSeat;
    bool _isQuickSeat = false;
    bool _isReloading = false;
    int _chosenSeat = -1;
    int _ownSeat = -1;
};

} // namespace Nimbra::DominoTable
