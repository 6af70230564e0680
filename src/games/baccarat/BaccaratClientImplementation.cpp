/*
 * Links the opcodes of the Baccarat game server to calls on the table's `ClientManager`. The
 * constructor registers the handlers in three groups; after that, each message is unpacked in a
 * lambda and passed on, and the state it changes lives in the manager. Room entry comes through
 * the `SetUpRoom` override, which prepares the table and hands the rules back to the base class.
 */
#include "games/baccarat/BaccaratClientImplementation.h"

#include "games/baccarat/ClientManager.h"
#include "games/baccarat/protocol/OpCodes.h"

namespace Nimbra::Baccarat {
namespace {

namespace Packets = BaccaratSequencedPacket;
using FromServer = ServerToClientOpCode;
using ToServer = ClientToServerOpCode;

// One limits value serves both kinds of room: the game type sets only the flag, while the bets are
// read from the same two properties. `SetUpRoom` uses it twice, for the table and for the returned
// rules.
RoomLimits LimitsOf(const JoinedGameServerPacket& packet) {
    namespace Key = BaccaratGame::RoomPropertiesKey;
    const StringDictionary& properties = packet.RoomExtraProperties;
    const RoomLimits limits{.baccaratDealer = packet.GameType == GameType::BaccaratDealer,
                            .minBet = RoomProperty(properties, Key::MinimunBuyIn),
                            .maxBet = RoomProperty(properties, Key::MaximunBuyIn)};
    if (limits.baccaratDealer)
        Log::Line(QString("Baccarat DEALER, MINBET : %1 MAXBET : %2").arg(limits.minBet).arg(limits.maxBet));
    else
        Log::Line(QString("Baccarat, MINBET : %1 MAXBET : %2").arg(limits.minBet).arg(limits.maxBet));
    return limits;
}

} // namespace

// The base class takes the parameter, because the member `_clientManager` is bound only after the
// base is built. The handlers read that member, and they are registered in the body, when it is
// ready.
BaccaratClientImplementation::BaccaratClientImplementation(ClientManager& clientManager)
    : TableClient(clientManager, TableController::FamilyOpCodesOf<FromServer, ToServer>(),
                  "BaccaratClientImplementation"),
      _clientManager(clientManager) {
    HandleTableMessages();
    HandleRoundMessages();
    HandleResultMessages();
}

void BaccaratClientImplementation::SendBetAmount(const Bets& bets, const QString& username) {
    // The amounts go by position, 0 to 4, so the order of `Bets` has to match the fields of the
    // packet.
    SendMessage(ToServer::SEND_BET_AMOUNT,
                Packets::BetAmountPacket{bets[0], bets[1], bets[2], bets[3], bets[4], username});
}

TableController::RoomRules BaccaratClientImplementation::SetUpRoom(const JoinedGameServerPacket& packet) {
    const RoomLimits limits = LimitsOf(packet);
    // The agent's name goes in first: `ClientManager::SetUpRoom` reads it to choose the coins, and
    // would otherwise work with whatever name was there before.
    _clientManager.agentName = packet.AgentName;
    _clientManager.SetUpRoom(limits);
    return RulesOf(limits, packet.RoomName, packet.AgentName);
}

void BaccaratClientImplementation::HandleTableMessages() {
    // A newcomer learns whether the betting is open.
    On<Packets::RoomDetailPacket>(FromServer::ROOM_DETAILS, [this](const auto& room) {
        // `PreStartGame` compares this id with the banker's, so it has to be stored before that
        // call; otherwise the banker could be taken for a player.
        _clientManager.connectionId = room.connectionId;
        _clientManager.isOnGame = room.isOnGame;
        _clientManager.PreStartGame(room.preStartGame ? 1 : 0);
    });
    On<Packets::TableDetailPacket>(FromServer::TABLE_DETAILS,
                                   [this](const auto& table) { _clientManager.TableDetails(table); });
    On<Packets::PlayerDetails>(FromServer::PLAYER_DETAILS,
                               [this](const auto& details) { _clientManager.PlayerDetails(details); });
    On<Packets::TotalBetAmountPacket>(FromServer::ASSIGN_BET_AMOUNT, [this](const auto& totals) {
        _clientManager.Betting.AssignBetAmount(totals.player, totals.banker, totals.tie);
    });
}

void BaccaratClientImplementation::HandleRoundMessages() {
    On<BytePacket>(FromServer::PRE_START_GAME, [this](const auto& phase) {
        // The phase is passed on whatever its value; the test below only picks the log line and,
        // at the opening, hides the black card. A value other than `BettingOpens` counts as the
        // end of betting.
        _clientManager.PreStartGame(phase.value);
        if (phase.value == TableController::TableManager::BettingOpens) {
            _logger.Info("PRE START GAME!!");
            _clientManager.HideBlackCard();
        } else {
            _logger.Info("DONE/CANCELED PRE START GAME!!");
        }
    });
    // Only a sound follows at once; the cards are kept for the peek that `StartGame` begins.
    On<QString>(FromServer::DISTRIBUTE_CARDS, [this](const QString& cards) {
        _logger.Info("String packet: " + cards);
        _clientManager.DistributeCards(cards);
    });
    On<QString>(FromServer::DISTRIBUTE_PLAYER_CARDS, [this](const QString& cards) {
        _logger.Info("Player Cards String packet: " + cards);
        _clientManager.DistributePlayerCards(cards, false);
    });
    On<QString>(FromServer::DISTRIBUTE_BANKER_CARDS, [this](const QString& cards) {
        _logger.Info("Dealer Cards String packet: " + cards);
        _clientManager.DistributeBankerCards(cards, false);
    });
    On(FromServer::DISTRIBUTE_CARDS_ANIMATION, [this] {
        _logger.Info("Distribute Card Animation!");
        _clientManager.DistributeCardsAnimation();
    });
    On(FromServer::LAST_ROUND, [this] {
        _logger.Info("Last Round");
        _clientManager.LastRound();
    });
    On<Packets::DoubleInt32Packet>(FromServer::ASSIGN_CARD_POINT, [this](const auto& points) {
        _logger.Info(QString("Player Point : %1, Banker Point : %2").arg(points.value1).arg(points.value2));
        _clientManager.AssignCardPoint(points.value1, points.value2);
    });
    On<Packets::Int32DoubleStringPacket>(FromServer::ASSIGN_CARD_DETAILS, [this](const auto& hands) {
        _clientManager.AssignCardDetails(hands.value1, hands.value2, hands.value3);
    });
    On(FromServer::OPEN_CARD, [this] { _clientManager.OpenCard(); });
}

// Results take two paths: the history and the winning card go to `History`, while the amounts go
// to the seat whose number is in the packet.
void BaccaratClientImplementation::HandleResultMessages() {
    On<QString>(FromServer::WINNING_HISTORY, [this](const QString& history) {
        _logger.Info("Winning History :  " + history);
        _clientManager.History.WinningHistory(history);
    });
    On<QString>(FromServer::WINNING_CARD, [this](const QString& card) {
        _logger.Info("Winning Card :  " + card);
        _clientManager.History.WinningCard(card);
    });
    On<Packets::ScoringResultPacket>(FromServer::SCORING_RESULT, [this](const auto& result) {
        _logger.Info(QString("SCORING RESULT %1 %2").arg(result.seatNumber).arg(result.amount.ToString()));
        _clientManager.ScoringResult(result.seatNumber, result.amount);
    });
    On<Packets::IntDecimalPacket>(FromServer::SIDE_BET_RESULT, [this](const auto& result) {
        _clientManager.SideBetResult(result.value1, result.value2);
    });
}

} // namespace Nimbra::Baccarat
