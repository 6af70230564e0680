#pragma once

#include "engine/core/Event.h"
#include "engine/platform/Platform.h"
#include "framework/gameclient/SitInSetting.h"
#include "games/tablecontroller/TableState.h"
#include "games/tablecontroller/TableTraits.h"
#include "games/tablecontroller/dialogs/BuyInDialog.h"
#include "games/tablecontroller/dialogs/Prompts.h"
#include "games/tablecontroller/dialogs/SitInDialog.h"
#include "games/tablecontroller/dialogs/TableDialogs.h"
#include "games/tablecontroller/views/BackgroundSettings.h"
#include "games/tablecontroller/views/SeatView.h"
#include "games/tablecontroller/views/TableBar.h"
#include "games/tablecontroller/views/TableChat.h"

namespace Nimbra::TableController {

class TableClient;

/// The base of every table controller of the family; its look is FamilyTable.qml. It keeps who sits where and polls
/// the wallet and the name, and holds the dialogs, the bar and the chat. A game adds its seats and its round.
///
/// An operation that is given a seat which the table lacks throws before it changes anything.
class TableManager : public Component, public TableState, public ISitInDialogController {
public:
    /// What `MySeatNumber` answers for a player without a seat.
    static constexpr int NoSeat = 99'999'999;
    /// The value of PRE_START_GAME that opens the betting time; any other ends it.
    static constexpr std::uint8_t BettingOpens = 1;

    const TableTraits Traits;
    Platform& Services;
    /// Set by the client's constructor.
    TableClient* server = nullptr;
    /// What the sound button mutes.
    AudioSource audioSource{Services.Audio};

    TableBar Bar{*this};
    TableChat Chat{*this};
    TableDialogs Dialogs{*this};
    SitInDialog SitIn{*this};
    BuyInDialog BuyBack{*this, "buyInPanel"};
    BuyInDialog TopUp{*this, "topUpPanel"};
    DealerSeatPrompts DealerSeat{*this};
    ContinuePlayPrompt ContinuePlay{*this};

    void EnterRoom(RoomRules rules);
    /// Loads `scene`, provided that this is the game's phone scene.
    void LeaveFor(const QString& scene);

    const std::vector<SeatView*>& Seats() const { return _seats; }
    SeatView& SeatAt(int seatNumber) const;
    int MySeatNumber() const;
    /// Null for a player without a seat.
    SeatView* MySeat() const;
    bool IsSeatedAlready(const QString& name) const;
    std::int64_t MinimumSitInMoney(int seatNumber) const { return Room.MinimumSitInMoney(seatNumber); }
    /// The player has a seat, and it holds at least its minimum.
    bool MySeatHoldsMinimum() const;

    using Node::Show;
    void Show(const SitInSetting& sitInSetting) override { SitIn.OpenForQuickSeat(sitInSetting); }
    void ShowTopUp() { TopUp.Open(Room.SeatMinimum); }
    void StandUp(bool toLobby);
    void ToLobby() { StandUp(true); }
    /// The player holds a seat now, whichever way it was asked for.
    Event<> SatDown;

    /// Someone sat down; or left, when `name` is empty. The server puts a connection id in `id`.
    virtual void AssignSeatPosition(int seatNumber, const Decimal& sitInMoney, std::int32_t betAmount, std::int32_t id,
                                    const QString& name);
    virtual void AssignSeatMoney(int seatNumber, const Decimal& amount);
    virtual void OnClientLeft(const QString& name);
    void ShowBuyBack(int seatNumber);
    void AssignTooMuchMoney(int seatNumber);
    void ShowContinuePlay(int seatNumber);
    void AssignContinuePlay(int seatNumber);

    virtual void PreStartGame(std::uint8_t preStartPacket) = 0;
    virtual void StartGame() = 0;
    void SubmittedCards(int seatNumber, bool submittedCards) { SeatAt(seatNumber).submittedCards = submittedCards; }
    /// Ends the round and its reconnection, and restarts every seat. A game adds its own clean-up.
    virtual void StartNewGame();

protected:
    TableManager(Component& scene, Platform& platform, const TableTraits& traits);

    /// Call this from the constructor, with the game's `Numbered` seats.
    void UseSeats(auto& seats) {
        for (SeatView& seat : seats)
            AddSeat(seat);
    }
    /// For a scene that has more seats than the room: the others are hidden, and a message about one is dropped.
    void UseSeatCount(int count);
    /// Shows the sit buttons and the play-now button only to a player who is not sitting.
    void SetSeatButton();
    /// The player is in the round that starts: a lost connection is mended until it ends.
    void JoinRound();
    void ClearSubmittedMarks();

    /// A seat assignment named the player, and `isSitting` has just been set.
    virtual void OnSatDown() {}
    /// The player stood up: forget the bets.
    virtual void OnStoodUp() {}
    /// At each redraw: shows or hides the bar's leave-table button, then its stand-up button.
    virtual void UpdateButtons();
    virtual bool CanStandUp() const { return isSitting && !isPlaying; }

    void OnStart() override;
    /// Mirrors the state on the screen at the end of a frame in which the clock was stirred, when its messages have
    /// been handled.
    virtual void Redraw();

private:
    void AddSeat(SeatView& seat);
    Routine Poll(std::function<void()> request);
    Routine LoadingBackground();
    Routine DelayCheckIsSitting(QString name);
    void UpdateTopUpButton();
    bool IsPromptForMe(int seatNumber) const;
    void Reserve(SeatView& seat);

    std::vector<SeatView*> _seats;
    /// The clock's count of stirs at the last redraw; none has been at the first frame.
    std::uint64_t _redrawnAt = std::numeric_limits<std::uint64_t>::max();
    BackgroundSettings _background{*this};
    Node _loadingBackground{*this, "loadingBackground"};
    Node _quickSeatButton{*this, "quickSeatButton"};
    Button _buyBackStandUpButton{*this, "buyInPanel/giveUpButton"};
};

} // namespace Nimbra::TableController
