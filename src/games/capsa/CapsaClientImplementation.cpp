/*
 * Turns game-server messages into calls on the Capsa table and sends the player's bets back. The
 * constructor registers the handlers, and each one unpacks its packet, sometimes logs it, and
 * calls the table or its side bets. When a room is joined, its properties become one RoomLimits,
 * which feeds both the table's set-up and the rules handed back to the base class.
 */
#include "games/capsa/CapsaClientImplementation.h"

#include "games/capsa/ClientManager.h"
#include "games/capsa/protocol/OpCodes.h"

namespace Nimbra::Capsa {
namespace {

namespace Packets = CommonSequencedPacket;
using FromServer = ServerToClientOpCode;
using ToServer = ClientToServerOpCode;

// Fills just the fields of the room's own kind. The others keep the defaults of RoomLimits, so a
// player room still carries bets of 1000 to 5000 that mean nothing: check capsaDealer before
// reading any amount.
RoomLimits LimitsOf(const JoinedGameServerPacket& packet) {
    const StringDictionary& properties = packet.RoomExtraProperties;
    RoomLimits limits{.capsaDealer = packet.GameType == GameType::CapsaDealer};
    if (limits.capsaDealer) {
        limits.minBet = RoomProperty(properties, CapsaGame::Dealer::RoomPropertiesKey::MinimunBuyIn);
        limits.maxBet = RoomProperty(properties, CapsaGame::Dealer::RoomPropertiesKey::MaximunBuyIn);
        Log::Line(QString("Capsa dealer room, bets from %1 to %2").arg(limits.minBet).arg(limits.maxBet));
    } else {
        limits.stakes = RoomProperty(properties, CapsaGame::Player::RoomPropertiesKey::Stake);
        Log::Line(QString("Capsa player room, stakes %1").arg(limits.stakes));
    }
    return limits;
}

} // namespace

// The handlers capture this and reach the table through a reference, so the table has to outlive
// the client.
CapsaClientImplementation::CapsaClientImplementation(ClientManager& clientManager)
    : TableClient(clientManager, TableController::FamilyOpCodesOf<FromServer, ToServer>(), "CapsaClientImplementation"),
      _clientManager(clientManager) {
    HandleBetMessages();
    HandleCardMessages();
}

void CapsaClientImplementation::SendBetAmount(std::int32_t betAmount, const QString& username) {
    SendMessage(ToServer::SEND_BET_AMOUNT, Packets::Int32StringPacket{betAmount, username});
}

// The table and the returned rules are built from the same limits, so the chips on show and the
// seat minimum agree on the largest bet.
TableController::RoomRules CapsaClientImplementation::SetUpRoom(const JoinedGameServerPacket& packet) {
    const RoomLimits limits = LimitsOf(packet);
    _clientManager.SetUpRoom(limits);
    return RulesOf(limits, packet.RoomName, packet.AgentName);
}

void CapsaClientImplementation::HandleBetMessages() {
    // Here value1 is the seat and value2 its whole bet, which replaces the old one.
    On<Packets::DoubleInt32Packet>(FromServer::ASSIGN_BET_AMOUNT,
                                   [this](const auto& bet) { _clientManager.AssignBetAmount(bet.value1, bet.value2); });
    On<Packets::SideBetPacket>(FromServer::ASSIGN_SIDE_BET, [this](const auto& bet) {
        _logger.Info(QString("Side bet between seats %1 and %2").arg(bet.seatNumber1).arg(bet.seatNumber2));
        _clientManager.SideBets.AssignSideBet(bet.seatNumber1, bet.username1, bet.seatNumber2, bet.username2);
    });
    // The win flag travels beside the amount because a player's amount has no sign of its own.
    On<Packets::ScoringResultPacket>(FromServer::SCORING_RESULT, [this](const auto& result) {
        Log::Line(QString("Seat%1 Result : %2").arg(result.seatNumber).arg(result.betAmount.ToString()));
        _clientManager.ScoringResult(result.seatNumber, result.betAmount, result.score, result.isWon);
    });
    On<Packets::IntDecimalPacket>(FromServer::SIDE_BET_RESULT, [this](const auto& result) {
        _clientManager.SideBets.SideBetResult(result.value1, result.value2);
    });
}

void CapsaClientImplementation::HandleCardMessages() {
    On<Packets::PlayerDetails>(FromServer::PLAYER_DETAILS,
                               [this](const auto& details) { _clientManager.PlayerDetails(details); });
    On<QString>(FromServer::DISTRIBUTE_CARDS, [this](const QString& cards) {
        _logger.Info("String packet: " + cards);
        _clientManager.DistributeCards(cards);
    });
    // The values are the seat, its thirteen cards and the keys of its three ranks, in that order.
    On<Packets::Int32DoubleStringPacket>(FromServer::ASSIGN_CARD_DETAILS, [this](const auto& hands) {
        _clientManager.AssignCardDetails(hands.value1, hands.value2, hands.value3);
    });
    // No packet type is given, as this message is a bare signal: the hands have to arrive
    // beforehand through ASSIGN_CARD_DETAILS.
    On(FromServer::OPEN_CARD, [this] { _clientManager.OpenCard(); });
    On<Packets::DoubleInt32Packet>(FromServer::ASSIGN_TEMBUS_ANIMATION, [this](const auto& shoot) {
        Log::Line(QString("Seat%1 shoots at seat %2").arg(shoot.value1).arg(shoot.value2));
        _clientManager.AssignTembusAnimation(shoot.value1, shoot.value2);
    });
}

} // namespace Nimbra::Capsa
