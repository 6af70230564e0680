#pragma once

#include "games/bigtwo/protocol/BigTwoSequencedPacket.h"
#include "games/bigtwo/views/CountdownTimer.h"
#include "games/bigtwo/views/JackpotPanel.h"
#include "games/bigtwo/views/PlayerCardHolder.h"
#include "games/bigtwo/views/Seat.h"
#include "games/tablecontroller/TableManager.h"

namespace Nimbra {

namespace BigTwo {
class BigTwoClientImplementation;
}

/// The Big Two table. The server deals, keeps the turns and scores; this shows each step, and checks a play before it
/// sends it.
class BigTwoClientManager final : public TableController::TableManager {
public:
    BigTwoClientManager(Component& scene, Platform& platform);

    Numbered<BigTwo::Seat> seat{*this, "seat", *this};
    BigTwo::CountdownTimer countdownTimer{*this, "countdownTimer"};
    BigTwo::JackpotPanel Jackpot{*this};

    void PlayerDetails(const BigTwoSequencedPacket::PlayerDetails& details);
    void AssignSeatMoney(int seatNumber, const Decimal& amount) override;
    void AssignBuyJackpotStatus(int seatNumber, bool status);

    void PreStartGame(std::uint8_t preStartPacket) override;
    void StartGame() override;
    /// Only the sound: the row is built by `UpdateCard`.
    void DistributeCards(const QString& cardDetails);
    void UpdateCard(const QString& cardDetails);
    void AssignRemainingCard(int seatNumber, int remainingCard);

    /// Runs this seat's timer and stops the others'.
    void AssignSeatTimer(int seatNumber, std::int32_t seconds);
    void SetPlayerTurn(bool status);
    void AssignPass(int seatNumber, bool status);
    /// Replaces the play to beat, and shows it at the seat that made it, if any.
    void SetTableCards(const QString& cardInString, int seatNumber);

    void AssignCardDetails(int seatNumber, const QString& cardInString);
    /// Shows nothing.
    void OpenCard();
    /// The amount comes without a sign.
    void ScoringResult(int seatNumber, const Decimal& betAmount, std::int32_t score, bool isWon);
    void StartNewGame() override;

private:
    void OnUpdate() override;
    void Redraw() override;

    BigTwo::BigTwoClientImplementation& Server() const;
    Routine DelayCheckIsPlaying();
    void TestSubmit();
    void InvalidMove();

    BigTwo::PlayerCardHolder _hand{*this};
    Button _submitButton{*this, "submitButton"};
    Button _passButton{*this, "passButton"};
    Label _minSitInText{*this, "minSitInText"};
    Template<> _invalidMoves{*this, "invalidMoveTemplate"};
    BigTwo::HandValue _tableCardsHandValue;
    TaskSlot _checkIsPlaying;
    bool _isMyTurn = false;
    bool _sentNotAway = false;
};

} // namespace Nimbra
