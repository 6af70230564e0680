#pragma once

#include "engine/platform/Platform.h"
#include "framework/gameclient/SitInSetting.h"
#include "framework/packets/JackpotPackets.h"
#include "framework/packets/ValuePackets.h"
#include "framework/ui/MessageDialog.h"
#include "games/dominotable/client/DominoClient.h"
#include "games/dominotable/views/AmountDialog.h"
#include "games/dominotable/views/DominoSeat.h"

namespace Nimbra::DominoTable {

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
};

/// What the domino and banker tables share: the player's account and seat, the seats' occupants, buy-back and top-up,
/// the away question, held seats, chat, the prize ticker, the session's end and the way out. A game adds its round
/// and binds its op codes onto these handlers. Every handler that is given a seat checks it before it changes
/// anything, so a bad message is dropped whole.
class DominoTableBase : public Component, public ISitInDialogController {
public:
    DominoTableBase(Component& scene, Platform& platform, DominoClient& client, const RequestOps& requests);

    /// The quick seat that the play-now list chose.
    using Node::Show;
    void Show(const SitInSetting& setting) override;

    void ReadySeat(int seat, const Decimal& money);
    void PlayNow(const Decimal& money, std::int32_t roomSettingId, bool fastRoom);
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
    [[nodiscard]] bool IsUsd() const { return agentName == "usd"; }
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
    /// The game's part of leaving the seat.
    virtual void OnLeaveSeat() {}
    virtual void OnSeatGranted(bool roundStart) { (void)roundStart; }
    /// Whether the player's round is under way, for a reconnection.
    [[nodiscard]] virtual bool IsInRound() const { return playerPlaying; }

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
    void SeatHeld(int seat, int seconds, bool onTwoLines);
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

    void ShowGeneralLog(const QString& text);
    void ShowEmptyGeneralDialog(const QString& text);
    void Play(const QString& sound);

    DominoClient& _client;
    Platform& _platform;
    Tarn::Logger::DebugLogger _logger;
    RequestOps _requests;
    Template<ChipView> _chipTemplate{*this, "chipTemplate"};

    int mySeatNumber = -1;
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
    void OnStart() override;
    void Validated(const JoinedGameServerPacket& packet);
    void Reconnected();
    void Disconnected();
    void ChooseSeat(int seat);
    void OpenTopUp();
    void LeaveSeatReset();
    void SendChat();
    void SendAfkBack();
    void ToggleMute();
    Routine InGameLoading();
    Routine SendUserId();
    Routine AwayCountdown(double seconds);

    Numbered<DominoSeat> _seats{*this, "seat", _chipTemplate};
    AudioSource _audio{_platform.Audio};
    Node _loadingScreen{*this, "loadingScreen"};
    Label _accountName{*this, "accountName"};
    Label _accountMoney{*this, "accountMoney"};
    PictureLoader _ownPicture{*this, "ownPicture"};
    Button _muteButton{*this, "muteButton"};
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
    TaskSlot _awayCountdown;
    std::int32_t _quickSeatSetting = 0;
    bool _isQuickSeat = false;
    bool _isReloading = false;
    int _chosenSeat = -1;
};

} // namespace Nimbra::DominoTable
