/*
 * Carries a Capsa round from betting time to clean-up as the server's messages arrive. The
 * player's cards are stored first and laid out when the round starts; final hands are likewise
 * stored seat by seat and revealed together later. Flags for betting time, a running round and the
 * player's own part in it decide what is dealt and which panels show. Bets and arranged cards
 * travel the other way, from the panels' events through Server().
 */
#include "games/capsa/ClientManager.h"

#include "framework/ui/Art.h"
#include "framework/ui/Extensions.h"
#include "games/capsa/CapsaClientImplementation.h"

namespace Nimbra {

using TableController::GainColor;
using TableController::LossColor;

ClientManager::ClientManager(Component& scene, Platform& platform)
    : TableManager(scene, platform, {.PhoneScene = SceneNames::Capsa}) {
    // The seats are members of this class and do not exist while the base constructor runs, so
    // they are handed over here.
    UseSeats(seat);
    // The username is read when the bet is made, not when the handler is registered.
    Betting.OnBet.Subscribe(*this, [this](std::int32_t amount) { Server().SendBetAmount(amount, username); });
    Betting.OnClear.Subscribe(*this, [this] { Server().ClearBet(); });
    _cardCupboard.OnSubmit.Subscribe(*this, &ClientManager::SubmitCards);
}

Capsa::CapsaClientImplementation& ClientManager::Server() const {
    // The cast is unchecked: it relies on server being set and on Scenes.cpp pairing this table
    // with CapsaClientImplementation.
    return static_cast<Capsa::CapsaClientImplementation&>(*server);
}

// The chips depend on the table's own agentName, which must therefore be set before this call.
void ClientManager::SetUpRoom(const Capsa::RoomLimits& limits) {
    if (limits.capsaDealer) {
        Betting.SetUp(limits.minBet, limits.maxBet, Capsa::CoinsOf(agentName, limits.maxBet));
        return;
    }
    for (int seatNumber = 1; seatNumber < seat.Count(); ++seatNumber)
        seat[seatNumber].sideBetSprite.Hide();
}

void ClientManager::PlayerDetails(const CommonSequencedPacket::PlayerDetails& details) {
    Capsa::Seat& place = seat[details.seatNumber];
    place.Assign(details.connectionId, details.username, details.money, details.betAmount);
    place.submittedCards = details.submittedCards;
    if (details.reservedTimer > 0)
        place.SetReservedText(true, details.reservedTimer);
    // Backs are laid for someone who is already playing when the details come; before the round
    // starts, StartGame does it instead.
    if (isOnGame && details.isPlaying && details.showCloseCards)
        place.InstantiateClosedCards();
    SetSeatButton();
}

void ClientManager::AssignSeatPosition(int seatNumber, const Decimal& sitInMoney, std::int32_t betAmount,
                                       std::int32_t id, const QString& name) {
    // An empty name means that the seat is being vacated. The side bets are cancelled first, while
    // the seat can still tell who sat there.
    if (name.isEmpty())
        SideBets.CancelSideBet(SeatAt(seatNumber).username);
    TableManager::AssignSeatPosition(seatNumber, sitInMoney, betAmount, id, name);
    SideBets.SetSideBetUI();
}

void ClientManager::OnClientLeft(const QString& name) {
    // Whether the name is seated has to be asked before the base class handles the departure.
    if (IsSeatedAlready(name))
        SideBets.CancelSideBet(name);
    TableManager::OnClientLeft(name);
}

// Any value other than BettingOpens ends the betting time. When it opens, preStartGame is not
// raised for the player in the dealer's seat, so this call does not open the betting panel to
// them.
void ClientManager::PreStartGame(std::uint8_t preStartPacket) {
    isPlaying = false;
    if (preStartPacket != BettingOpens) {
        preStartGame = false;
        return;
    }
    const bool isDealer = Room.IsDealerRoom && connectionId == seat[0].connectionId;
    if (!isDealer)
        preStartGame = true;
    if (Room.IsDealerRoom && !isAway && MySeatHoldsMinimum() && Betting.IsAutomatic())
        Betting.SendLastBetAmount();
    SideBets.SetSideBetUI();
}

void ClientManager::DistributeCards(const QString& cardDetails) {
    _rankInNumberCards = TableController::ReadCards(cardDetails, Capsa::ThirteenCards);
    audioSource.Play(Sound::Shuffle);
}

// Expects DistributeCards to have come before it: with no stored cards the player joins the round
// but the board stays closed.
void ClientManager::StartGame() {
    preStartGame = false;
    isOnGame = true;
    if (MySeat() && !isAway) {
        JoinRound();
        InstantiateCards();
    }
    for (int seatNumber = 0; seatNumber < seat.Count(); ++seatNumber) {
        // In a dealer room seat 0 gets backs even when nobody has taken it; any other seat must be
        // taken and not away.
        if (IsDealersSeat(seatNumber) || (seat[seatNumber].IsTaken() && !seat[seatNumber].isAway))
            seat[seatNumber].InstantiateClosedCards();
    }
}

void ClientManager::InstantiateCards() {
    if (_rankInNumberCards.empty())
        return;
    // The chat bar makes way for the board here, and ClearCards brings it back, so the two calls
    // have to stay paired.
    Chat.SetBarShown(false);
    _cardCupboard.Deal(_rankInNumberCards);
}

void ClientManager::SubmitCards(const QString& stringOfCards) {
    Server().SubmitCards(username, stringOfCards);
    ClearCards();
}

void ClientManager::ClearCards() {
    _cardCupboard.Close();
    Chat.SetBarShown(true);
}

/// The seats' cards go before the board: a seat shows its places again once the board is closed, and backs still laid
/// there would be made ready to draw and given up again in the same frame.
void ClientManager::RemoveAllCards() {
    for (Capsa::Seat& place : seat)
        place.RemoveCards();
    ClearCards();
}

// Comes once for each seat, and each time clears the laid cards of all seats and closes the
// player's board.
void ClientManager::AssignCardDetails(int seatNumber, const QString& cardInString, const QString& handRanksInString) {
    seat[seatNumber].SetHands(TableController::ReadCards(cardInString, Capsa::ThirteenCards), handRanksInString);
    RemoveAllCards();
}

void ClientManager::OpenCard() {
    // Nothing can be submitted once hands are revealed. Seats without final hands are then passed
    // over.
    _cardCupboard.SetSubmitButton(false);
    for (int seatNumber = 0; seatNumber < seat.Count(); ++seatNumber) {
        if (!seat[seatNumber].HasHands())
            continue;
        Log::Line(QString("Seat%1 Length RankInNumberCards : %2").arg(seatNumber).arg(Capsa::CardCount));
        seat[seatNumber].Reveal();
    }
}

void ClientManager::AssignTembusAnimation(int seatNumber, int seatTarget) {
    seat[seatNumber].TembusAnimation(seatTarget, seat[seatTarget]);
}

// The dealer's sign comes from the amount, a player's from isWon: a dealer's -300 brings its own
// minus, while a player's lost 300 gets it here. A dealer's zero has no sign and takes the loss
// colour.
void ClientManager::ScoringResult(int seatNumber, const Decimal& betAmount, std::int32_t score, bool isWon) {
    Capsa::Seat& place = seat[seatNumber];
    const QString amount = MoneyText(betAmount);
    ClearSubmittedMarks();
    if (IsDealersSeat(seatNumber)) {
        place.ShowWinLoseAmount(betAmount > 0 ? u'+' + amount : amount, betAmount > 0 ? GainColor : LossColor);
        return;
    }
    // Against a dealer there is just a won or lost mark. In a player room the score gets a plus
    // when won, but no minus is added to a lost one.
    if (Room.IsDealerRoom)
        place.ShowMark(isWon);
    else
        place.ShowScore((isWon ? "+" : "") + Extensions::ToStringWithCommas(score), isWon);
    place.ShowWinLoseAmount((isWon ? "+" : "-") + amount, isWon ? GainColor : LossColor);
}

void ClientManager::StartNewGame() {
    TableManager::StartNewGame();
    Betting.EndRound();
    // Without this, a round for which no new cards came would deal the old ones again, as
    // InstantiateCards tests for an empty hand.
    _rankInNumberCards.clear();
    RemoveAllCards();
}

void ClientManager::UpdateButtons() {
    if (Bar.standUpButton.IsShown())
        Bar.toLobbyButton.Hide();
    else if (!isPlaying)
        Bar.toLobbyButton.Show();
    Bar.standUpButton.SetShown(CanStandUp());

    if (!isSitting)
        _cardCupboard.SetSubmitButton(false);
    if (!isSitting || isPlaying || !preStartGame)
        SideBets.ClearSideBetUI();
    UpdateBettingPanel();
}

// When neither branch applies the panel stays as it is. Show is reached only in a dealer room, so
// a player room never opens it here.
void ClientManager::UpdateBettingPanel() {
    if (!isSitting || !preStartGame) {
        Betting.Hide();
    } else if (Room.IsDealerRoom && !isAway && MySeatHoldsMinimum()) {
        Betting.Show();
        Chat.HideChatBackground();
    }
}

} // namespace Nimbra
