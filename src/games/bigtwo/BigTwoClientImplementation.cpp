/*
 * Stands between the game server and the Big Two manager. Outgoing calls wrap their arguments in a
 * packet and send it under one op code; incoming op codes are bound in the constructor to handlers
 * that unpack the packet and call the manager. Joining a room takes its own path: `SetUpRoom`
 * turns the room's properties into the table's rules and the jackpot price. The class adds no game
 * state of its own, so the manager decides what a message changes.
 */
#include "games/bigtwo/BigTwoClientImplementation.h"

#include "games/bigtwo/BigTwoClientManager.h"
#include "games/bigtwo/protocol/OpCodes.h"
#include "games/bigtwo/rules/RoomLimits.h"

namespace Nimbra::BigTwo {
namespace {

namespace Packets = BigTwoSequencedPacket;
using FromServer = ServerToClientOpCode;
using ToServer = ClientToServerOpCode;

// Used for log lines only; the packets carry the bool itself.
QString TextOf(bool value) {
    return value ? "True" : "False";
}

} // namespace

// The manager is kept here by its own type as well, because the handlers call methods of the Big
// Two manager. It is held by reference, so it must outlive this client.
BigTwoClientImplementation::BigTwoClientImplementation(BigTwoClientManager& clientManager)
    : TableClient(clientManager, TableController::FamilyOpCodesOf<FromServer, ToServer>(),
                  "BigTwoClientImplementation"),
      _clientManager(clientManager) {
    HandleTableMessages();
    HandleTurnMessages();
    HandleCardMessages();
}

// Both fields are strings, so a swapped pair would still compile: the name goes first, the cards
// second.
void BigTwoClientImplementation::SubmitCards(const QString& username, const QString& stringOfCards) {
    SendMessage(ToServer::SUBMIT_CARDS, Packets::DoubleStringPacket{username, stringOfCards});
}

void BigTwoClientImplementation::RequestPass(const QString& username) {
    SendMessage(ToServer::REQUEST_PASS, username);
}

void BigTwoClientImplementation::RequestNotAway(const QString& username) {
    SendMessage(ToServer::REQUEST_NOT_AWAY, username);
}

void BigTwoClientImplementation::RequestBuyJackpot(const QString& username, bool status) {
    SendMessage(ToServer::REQUEST_BUY_JACKPOT, Packets::BuyJackpotPacket{username, status});
}

// With a stake of 1000, `JackpotPriceOf` gives 1500 and `RulesOf` a seat minimum of 100000.
TableController::RoomRules BigTwoClientImplementation::SetUpRoom(const JoinedGameServerPacket& packet) {
    namespace Key = BigTwoGame::RoomPropertiesKey;
    const RoomLimits limits{.blind = RoomProperty(packet.RoomExtraProperties, Key::MinimunBuyIn),
                            .stakes = RoomProperty(packet.RoomExtraProperties, Key::Stake)};
    _clientManager.Jackpot.SetPrice(JackpotPriceOf(limits.stakes));
    Log::Line(QString("THIS IS BIG TWO GAME!! Blind : %1, stake : %2").arg(limits.blind).arg(limits.stakes));
    return RulesOf(limits, packet.RoomName, packet.AgentName);
}

void BigTwoClientImplementation::HandleTableMessages() {
    On<Packets::PlayerDetails>(FromServer::PLAYER_DETAILS,
                               [this](const auto& details) { _clientManager.PlayerDetails(details); });
    On<DoubleBytePacket>(FromServer::TIMER, [this](const auto& timer) {
        // The first byte is the time left and the second the full length. The marker value must be
        // caught here, or the dial would restart from it.
        if (timer.value1 != IgnoredTimer)
            _clientManager.countdownTimer.SetCountdownTimer(Seconds(timer.value1), Seconds(timer.value2));
    });
    On<std::int32_t>(FromServer::BOARDCAST_PROGRESSIVE_JACKPOT,
                     [this](std::int32_t amount) { _clientManager.Jackpot.SetAmount(amount); });
    On<Packets::Int32BooleanPacket>(FromServer::ASSIGN_BUY_JACKPOT_STATUS, [this](const auto& answer) {
        _logger.Info(QString("ASSIGN_BUY_JACKPOT_STATUS Seat%1 : %2").arg(answer.value1).arg(TextOf(answer.value2)));
        _clientManager.AssignBuyJackpotStatus(answer.value1, answer.value2);
    });
    On<Packets::ScoringResultPacket>(FromServer::SCORING_RESULT, [this](const auto& result) {
        _clientManager.ScoringResult(result.seatNumber, result.betAmount, result.score, result.isWon);
    });
}

void BigTwoClientImplementation::HandleTurnMessages() {
    // Unlike TIMER, which drives the shared dial, this one carries a seat and its seconds.
    On<Packets::DoubleInt32Packet>(FromServer::ASSIGN_SEAT_TIMER, [this](const auto& turn) {
        _logger.Info(QString("Seat :%1 Timer : %2").arg(turn.value1).arg(turn.value2));
        _clientManager.AssignSeatTimer(turn.value1, turn.value2);
    });
    // The packet names no seat: it speaks of the receiving player's own turn.
    On<Packets::BooleanPacket>(FromServer::ASSIGN_PLAYER_TURN, [this](const auto& turn) {
        _logger.Info("Player Turn packet: " + TextOf(turn.value));
        _clientManager.SetPlayerTurn(turn.value);
    });
    On<Packets::Int32BooleanPacket>(FromServer::ASSIGN_PASS, [this](const auto& pass) {
        _logger.Info(QString("ASSIGN_PASS Seat%1 : %2").arg(pass.value1).arg(TextOf(pass.value2)));
        _clientManager.AssignPass(pass.value1, pass.value2);
    });
}

void BigTwoClientImplementation::HandleCardMessages() {
    On<QString>(FromServer::DISTRIBUTE_CARDS, [this](const QString& cards) {
        _logger.Info("Distribute String packet: " + cards);
        _clientManager.DistributeCards(cards);
    });
    On<QString>(FromServer::UPDATE_PLAYER_CARDS, [this](const QString& cards) {
        _logger.Info("Update String packet: " + cards);
        _clientManager.UpdateCard(cards);
    });
    // The seat may be `Nobody` here; the manager sorts that out before it indexes a seat.
    On<Packets::TableCardPacket>(FromServer::TABLE_CARD, [this](const auto& play) {
        _clientManager.SetTableCards(play.tableCards, play.seatNumber);
    });
    On<Packets::DoubleInt32Packet>(FromServer::ASSIGN_REMAINING_CARD, [this](const auto& hand) {
        _clientManager.AssignRemainingCard(hand.value1, hand.value2);
    });
    // Only the seat and the first string are passed on.
    On<Packets::Int32DoubleStringPacket>(FromServer::ASSIGN_CARD_DETAILS, [this](const auto& hand) {
        _clientManager.AssignCardDetails(hand.value1, hand.value2);
    });
    // No payload, hence no packet type.
    On(FromServer::OPEN_CARD, [this] { _clientManager.OpenCard(); });
}

} // namespace Nimbra::BigTwo
