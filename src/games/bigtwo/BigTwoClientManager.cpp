/*
 * Shows the rounds of a Big Two table and turns the player's clicks into requests. Server messages
 * arrive as method calls that update the seats, the hand and the value of the play to beat; the
 * submit button checks the chosen cards against that value before it sends them. A round runs from
 * `StartGame`, which joins a seated player once the name is known, to `StartNewGame`, which resets
 * the turn, the hand and the play to beat. The card rules themselves are in `IsValidPlay` and
 * `HandValue`.
 */
#include "games/bigtwo/BigTwoClientManager.h"

#include "framework/ui/Art.h"
#include "framework/ui/Extensions.h"
#include "games/bigtwo/BigTwoClientImplementation.h"

namespace Nimbra {
namespace {

using BigTwo::AnyCards;
using BigTwo::Cards;
using Extensions::ToStringWithCommas;
using TableController::ReadCards;

constexpr TableController::TableTraits BigTwoTraits{
    .PhoneScene = SceneNames::BigTwo,
    .DisconnectedExit = SceneNames::Login,
    .Texts = {.Maintenance = "Server Maintenance!",
              .LogOut = "You have successfully log out!",
              .AFK = "Inactive For Too Long!",
              .MultipleLogin = "Multiple Login Detected!",
              .AgentNoMoney = "Failed to sit, please contact customer service"},
    .ChecksBalanceForChosenSeat = false,
    .HasTopUp = false,
    .HasAwayFlags = false,
    .DressesForCurrencyServer = false,
};

constexpr Seconds InvalidMoveTime = 2s;

void RequireCardCount(int count) {
    Require(count >= 0 && count <= BigTwo::CardsDealt, "No hand has so many cards.");
}

} // namespace

BigTwoClientManager::BigTwoClientManager(Component& scene, Platform& platform)
    : TableManager(scene, platform, BigTwoTraits) {
    // The seats are members of this class and do not exist yet while the base constructor runs, so
    // they are handed over here.
    UseSeats(seat);
    _submitButton.OnClick.Subscribe(*this, &BigTwoClientManager::TestSubmit);
    // Also out of turn: the server judges.
    _passButton.OnClick.Subscribe(*this, [this] { Server().RequestPass(username); });
    Jackpot.OnBuy.Subscribe(*this, [this] { Server().RequestBuyJackpot(username, true); });
}

// The cast is unchecked: it relies on the entry in Scenes.cpp pairing this manager with that
// client, and on `server` being set before a request is made.
BigTwo::BigTwoClientImplementation& BigTwoClientManager::Server() const {
    return static_cast<BigTwo::BigTwoClientImplementation&>(*server);
}

/// The first key or touch of a round tells the server that the player is there.
void BigTwoClientManager::OnUpdate() {
    if (!isPlaying || _sentNotAway || !Services.Input.IsAnythingHeld())
        return;
    Server().RequestNotAway(username);
    Log::Error("SEND REQUEST NOT AWAY!!");
    // Holds back further requests until `DelayCheckIsPlaying` clears it for the next round.
    _sentNotAway = true;
}

void BigTwoClientManager::Redraw() {
    TableManager::Redraw();
    _minSitInText.SetText("Min Buy In : " + ToStringWithCommas(Room.SeatMinimum) +
                          "\nCurrent Balance : " + ToStringWithCommas(money));
}

void BigTwoClientManager::PlayerDetails(const BigTwoSequencedPacket::PlayerDetails& details) {
    BigTwo::Seat& place = seat[details.seatNumber];
    RequireCardCount(details.remainingCards);
    place.Assign(details.connectionId, details.username, details.money, details.betAmount);
    place.remainingCard = details.remainingCards;
    SetSeatButton();
}

void BigTwoClientManager::AssignSeatMoney(int seatNumber, const Decimal& amount) {
    TableManager::AssignSeatMoney(seatNumber, amount);
    if (seatNumber == MySeatNumber())
        seat[seatNumber].SetReservedText(false);
}

void BigTwoClientManager::AssignBuyJackpotStatus(int seatNumber, bool status) {
    if (IsMe(seat[seatNumber].username))
        Jackpot.ShowAnswer(status);
}

// When betting opens, a player whose connection holds seat 0 keeps the `preStartGame` flag as it
// was. Any other packet value lowers the flag.
void BigTwoClientManager::PreStartGame(std::uint8_t preStartPacket) {
    if (preStartPacket != BettingOpens)
        preStartGame = false;
    else if (connectionId != seat[0].connectionId)
        preStartGame = true;
    isPlaying = false;
}

void BigTwoClientManager::StartGame() {
    preStartGame = false;
    isOnGame = true;
    // Kept in a slot so that `StartNewGame` can stop a wait that is still open.
    _checkIsPlaying = DelayCheckIsPlaying();
}

Routine BigTwoClientManager::DelayCheckIsPlaying() {
    co_await WaitUntil([this] { return !username.isEmpty(); });
    // A spectator without a seat neither joins the round nor re-arms the not-away request.
    if (MySeat()) {
        JoinRound();
        _sentNotAway = false;
    }
}

void BigTwoClientManager::DistributeCards(const QString& cardDetails) {
    ReadCards(cardDetails, AnyCards);
    audioSource.Play(Sound::Shuffle);
}

void BigTwoClientManager::UpdateCard(const QString& cardDetails) {
    _hand.SetCards(ReadCards(cardDetails, AnyCards));
}

void BigTwoClientManager::AssignRemainingCard(int seatNumber, int remainingCard) {
    RequireCardCount(remainingCard);
    seat[seatNumber].remainingCard = remainingCard;
}

void BigTwoClientManager::AssignSeatTimer(int seatNumber, std::int32_t seconds) {
    BigTwo::Seat& inTurn = seat[seatNumber];
    // Compares addresses, so exactly one seat gets the seconds and the rest get 0.
    for (BigTwo::Seat& place : seat)
        place.SetTimer(Seconds(&place == &inTurn ? seconds : 0));
    if (seconds == BigTwo::TurnSeconds)
        inTurn.SetCards({});
}

void BigTwoClientManager::SetPlayerTurn(bool status) {
    _isMyTurn = status;
    Set("isMyTurn", status);
}

void BigTwoClientManager::AssignPass(int seatNumber, bool status) {
    seat[seatNumber].passImage.SetShown(status);
    if (!status)
        return;
    audioSource.Play(Sound::Pass);
    seat[seatNumber].SetCards({});
}

void BigTwoClientManager::SetTableCards(const QString& cardInString, int seatNumber) {
    const Cards cards = TableController::Sorted(ReadCards(cardInString, AnyCards));
    // `Nobody` is -1 and must not reach the index.
    BigTwo::Seat* player = seatNumber == BigTwoSequencedPacket::TableCardPacket::Nobody ? nullptr : &seat[seatNumber];
    // No cards give a value without a highest card, which `IsValidPlay` reads as an open table.
    _tableCardsHandValue = BigTwo::HandEvaluator::Evaluate(cards);
    if (!cards.empty())
        audioSource.Play(Sound::Deal);
    if (player)
        player->SetCards(cards);
}

/// The choice stays in either case: the server's next hand clears it.
void BigTwoClientManager::TestSubmit() {
    // Ignored out of turn, without the notice for a bad play.
    if (!_isMyTurn)
        return;
    const Cards chosen = _hand.ChosenCards();
    if (!BigTwo::IsValidPlay(_hand.AllCards(), chosen, _tableCardsHandValue)) {
        Log::Error("INVALID!!");
        InvalidMove();
        return;
    }
    const QString stringOfCards = TableController::StringOfCards(chosen);
    Log::Error("Success!! String of cards : " + stringOfCards);
    Server().SubmitCards(username, stringOfCards);
    Jackpot.CheckJackpot(BigTwo::HandEvaluator::Evaluate(chosen));
}

void BigTwoClientManager::InvalidMove() {
    // Each refused play spawns its own notice, and the callback holds the handle of that one, so
    // two quick ones end 2 seconds after their own start.
    After(InvalidMoveTime, [notice = _invalidMoves.Spawn(*this)] { notice.Despawn(); });
}

void BigTwoClientManager::AssignCardDetails(int seatNumber, const QString& cardInString) {
    seat[seatNumber].rankInNumberCards = ReadCards(cardInString, AnyCards);
    _hand.SetCards({});
    // `SetCards` shows the buttons for a non-empty hand but does not hide them for an empty one.
    _hand.HideButtons();
    _tableCardsHandValue = {};
}

void BigTwoClientManager::OpenCard() {
    for (int seatNumber = 0; seatNumber < seat.Count(); ++seatNumber) {
        if (const std::size_t count = seat[seatNumber].rankInNumberCards.size(); count > 0)
            Log::Line(QString("Seat%1 Length RankInNumberCards : %2").arg(seatNumber).arg(count));
    }
}

void BigTwoClientManager::ScoringResult(int seatNumber, const Decimal& betAmount, std::int32_t score, bool isWon) {
    BigTwo::Seat& place = seat[seatNumber];
    const QString amount = (isWon ? "+" : "-") + MoneyText(betAmount);
    _hand.SetCards({});
    Jackpot.ClearAnswer();
    ClearSubmittedMarks();
    // A winning score of 12 reads +12; a losing one shows only the sign it came with.
    place.ShowScore(isWon ? u'+' + QString::number(score) : ToStringWithCommas(score), isWon);
    // The winner wears the family's ribbon beside its amount, as at the family's other tables.
    place.ShowWinLoseAmount(amount, isWon ? TableController::GainColor : TableController::LossColor);
}

void BigTwoClientManager::StartNewGame() {
    TableManager::StartNewGame();
    // Without this, a name that arrives late could join the player to a round that has ended.
    _checkIsPlaying.Stop();
    SetPlayerTurn(false);
    _hand.SetCards({});
    // A value left over would be compared with the first play of the next round.
    _tableCardsHandValue = {};
}

} // namespace Nimbra
