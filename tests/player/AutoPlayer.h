#pragma once

#include "player/AppDriver.h"

#include <functional>
#include <vector>

class QQuickItem;

namespace Nimbra::Testing {

/// A plain player of any game: stays at the table, buys back in, places the smallest bet, and checks, calls or passes.
class AutoPlayer {
public:
    /// The controls that it answers with, first found first.
    static constexpr const char* Answers[] = {"okButton",
                                              "continueButton",
                                              "stayDialog/stayButton",
                                              "declineButton",
                                              "buyInPanel/confirmButton",
                                              "buyBackDialog/confirmButton",
                                              "checkButton",
                                              "callButton",
                                              "allInButton"};
    /// The smallest bet of each kind of table, once a round.
    static constexpr const char* SmallestBets[] = {"coin3", "coin0", "chip0", "amountButton0"};

    explicit AutoPlayer(AppDriver& app) : _app(app) {}

    /// Steps one frame, in which it may tap. Says whether it did.
    bool Step();
    /// Plays until the server has ended a round. Throws if that takes unreasonably long.
    void PlayRound();
    /// Plays two rounds, and on into the third for a bit over half the length of the second: well into a round, with
    /// cards or tiles dealt and bets down at every kind of table, and no card or tile half-way through a fade or on
    /// its way to its place.
    void PlayToMidRound();
    /// Where the table rings a seat's turn, plays on, into the next round if need be, until one is rung and its seat
    /// is thinking: a moment in the middle of a round at which the round goes on. Says whether the table rings turns;
    /// throws if none comes for long.
    bool PlayToATurn();
    /// Whether a seat's turn ring runs on the screen now.
    [[nodiscard]] bool ShowsATurn() const;
    /// Plays on until the table shows its result: a win as "+" and the amount, or the winner's sign at the seat; where
    /// the seats are paid one after another, until the last seat's bet has been paid. Throws if no result shows
    /// within a long while.
    void PlayToResult();
    /// Plays on until a seat shows a loss as "-" and the amount, then a little more: where the losers pay before the
    /// winners are paid, as at the banker tables, a moment while the losers' and the banker's amounts show and the
    /// winners still hold their bets. Throws if no loss shows within a long while.
    void PlayToALoss();
    /// Plays until `isShown` holds, then `after` more. Throws with `never` if it does not hold within a long while.
    void PlayUntil(const std::function<bool()>& isShown, Seconds after, const char* never);
    /// Taps its way out of a table that has lost its server, and says whether that led to the lobby or the login.
    bool FindTheWayOut();

    /// Whether, soon after a round, the screen shows the chips that the server holds for the player's seat.
    [[nodiscard]] testing::AssertionResult AgreesWithTheServer();

private:
    [[nodiscard]] std::vector<QQuickItem*> TurnRings() const;
    bool TapFirstOf(std::span<const char* const> paths);

    AppDriver& _app;
    int _frame = 0;
    int _lastBetRound = -1;
};

} // namespace Nimbra::Testing
