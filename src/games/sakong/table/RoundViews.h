#pragma once

#include "games/sakong/table/Seats.h"
#include "room/controls/Sounds.h"
#include "room/views/MoneyViews.h"

namespace Nimbra::BandarSakong::Client {

/// The player's own three cards, large, with the button that shows them to the table. Hidden, it takes no taps.
class FlipCardViewController : public Component {
public:
    using Component::Component;

    void Construct(BandarSakongClient& client, SoundPlayer& soundPlayer);

private:
    /// Also forgets a show that is still waiting.
    void Reset();
    void ShowCards(const Shared::ParticipantGameStartPacket& packet);

    Room::Client::FadeView flipCardView{*this, "."};
    Button buttonShow{*this, "showButton"};
    CardView cardView1{*this, "ownCard1"};
    CardView cardView2{*this, "ownCard2"};
    CardView cardView3{*this, "ownCard3"};
    TaskSlot _pendingShow;
    bool _showIsArmed = false;
};

/// One digit that counts the seconds down, for the start and for the showing of hands alike.
class TimerView : public Component {
public:
    using Component::Component;

    /// In place of any count that runs. Only the last digit shows: 12 reads 2.
    void StartTimer(int duration);
    void StopTimer();

private:
    void ShowDigit(int digit);

    Picture imageDigit{*this, "digit"};
    TaskSlot _countdown;
};

class TimerViewController : public Component {
public:
    using Component::Component;

    void Construct(const BandarSakongClient& client);

private:
    TimerView timerView{*this, "."};
};

/// Floats each seat's result above it at the end of a round, and marks the winners. Its node holds the template
/// "winAmountTemplate".
class WinAmountViewController : public Component {
public:
    using Component::Component;

    void Construct(const BandarSakongClient& client, const SeatsPositionInitializer& seats, SoundPlayer& soundPlayer,
                   const PlayerViewController& playerViewController);

private:
    /// The template's root stands at the seat, and the label floats from it.
    struct WinAmountSlot : Component {
        using Component::Component;
        Room::Client::WinAmountView View{*this, Node(*this, "winAmount")};
    };

    void ShowWinAmount(const Shared::ShowWinAmountPacket& result);

    const SeatsPositionInitializer* _seats = nullptr;
    const PlayerViewController* _playerViewController = nullptr;
    bool _useDecimal = false;
    Pool<WinAmountSlot> _labels{*this, "winAmountTemplate"};
};

/// The free jackpot's amount, and the show of a winning hand.
class JackpotController : public Component {
public:
    using Component::Component;

    void Construct(const BandarSakongClient& client);

private:
    Label Text{*this, "jackpotAmount"};
    Animator _animator{*this, "jackpotWin"};
    Node TargetImage{*this, "jackpotWin/hand"};
    bool _isUsd = false;
};

/// The notice that the banker's seat is empty.
class NoDealerInRoomLabelController : public Component {
public:
    using Component::Component;

    void Construct(const BandarSakongClient& client);
    void HandleTakeSeat(int seat);
    void HandleLeaveSeat(int seat);
};

} // namespace Nimbra::BandarSakong::Client
