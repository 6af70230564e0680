/*
 * Links the Poker Dealer table's view to the game server. The constructor registers the handlers,
 * which unpack a message and mostly pass its values to the ClientManager, while the public methods
 * send the player's requests. SetUpRoom turns the properties of a joined room into bet limits,
 * chip buttons and the rules it returns to the base class. No round state is kept here; it lives
 * in the ClientManager and its seats.
 */
#include "games/baccarat/pokerdealer/PokerDealerClientImplementation.h"

#include "framework/SharedState.h"
#include "framework/ui/Extensions.h"
#include "games/baccarat/pokerdealer/ClientManager.h"
#include "games/baccarat/pokerdealer/OpCodes.h"

namespace Nimbra::PokerDealer {
namespace {

namespace Packets = PokerDealerSequencedPacket;
namespace Key = PokerDealerGame::RoomPropertiesKey;
using FromServer = ServerToClientOpCode;
using ToServer = ClientToServerOpCode;

/// The dealer's seat needs this many of the largest bet.
constexpr std::int64_t BetsToDeal = 8;

/// The first two always, and each further one from its least largest bet.
std::vector<int> CoinsFrom(int first, std::array<std::int32_t, 3> thresholds, std::int32_t maxBet) {
    std::vector<int> coins{first, first + 1};
    for (int coin = 0; coin < 3; ++coin) {
        // A largest bet equal to a threshold already brings the coin. With first 0, thresholds
        // 10'000, 50'000 and 100'000 and a largest bet of 50'000, the result is 0, 1, 2, 3. The
        // thresholds must rise, or the numbers would have gaps.
        if (maxBet >= thresholds.at(static_cast<std::size_t>(coin)))
            coins.push_back(first + 2 + coin);
    }
    return coins;
}

} // namespace

// The agent decides both where the button numbers start and the scale of the thresholds. The three
// ranges are 12 to 16, 6 to 10 and 0 to 4, so they never overlap.
std::vector<int> CoinsOf(const QString& agentName, std::int32_t maxBet) {
    if (agentName == CurrencyServer::Usd)
        return CoinsFrom(12, {10, 50, 100}, maxBet);
    if (agentName == CurrencyServer::Casual)
        return CoinsFrom(6, {100, 500, 1000}, maxBet);
    // Any other agent name ends up here, an unknown one included.
    return CoinsFrom(0, {10'000, 50'000, 100'000}, maxBet);
}

// The base class is given this table's own enums, since the numbers differ from the Baccarat
// table's. The handlers capture this and use _clientManager, so the manager must outlive any
// message that is still handled.
PokerDealerClientImplementation::PokerDealerClientImplementation(ClientManager& clientManager)
    : TableClient(clientManager, TableController::FamilyOpCodesOf<FromServer, ToServer>(),
                  "PokerDealerClientImplementation"),
      _clientManager(clientManager) {
    HandleTableMessages();
    HandleRoundMessages();
}

void PokerDealerClientImplementation::SendBetAmount(std::int32_t betAmount, const QString& username) {
    SendMessage(ToServer::SEND_BET_AMOUNT, Packets::Int32StringPacket{betAmount, username});
}

// Only the code is sent, without a body. The server's SHOW_CARDS is a separate message with its
// own number, and it brings one seat's cards.
void PokerDealerClientImplementation::ShowCards() {
    SendMessage(ToServer::SHOW_CARDS);
}

// The amount travels as a bare integer. The bonus bar changes when ASSIGN_BONUS_DETAIL arrives,
// not here.
void PokerDealerClientImplementation::RequestBuyBonus(std::int32_t amount) {
    SendMessage(ToServer::REQUEST_BUY_BONUS, amount);
}

void PokerDealerClientImplementation::RequestCancelBonus() {
    SendMessage(ToServer::REQUEST_CANCEL_BONUS);
}

void PokerDealerClientImplementation::SendAction() {
    SendMessage(ToServer::SEND_ACTION);
}

// All four limits are read from the room's properties, so the defaults in RoomLimits do not apply
// here.
TableController::RoomRules PokerDealerClientImplementation::SetUpRoom(const JoinedGameServerPacket& packet) {
    const StringDictionary& properties = packet.RoomExtraProperties;
    const RoomLimits limits{.minBet = RoomProperty(properties, Key::MinimunBuyIn),
                            .maxBet = RoomProperty(properties, Key::MaximunBuyIn),
                            .minBonus = RoomProperty(properties, Key::MinimumBonusPrice),
                            .maxBonus = RoomProperty(properties, Key::MaximumBonusPrice)};
    Log::Line(QString("Poker Dealer, MINBET : %1 MAXBET : %2 MINBONUS : %3")
                  .arg(limits.minBet)
                  .arg(limits.maxBet)
                  .arg(limits.minBonus));
    // Stored before the manager's own SetUpRoom runs, so that the set-up already finds this room's
    // agent.
    _clientManager.agentName = packet.AgentName;
    _clientManager.SetUpRoom(limits, CoinsOf(packet.AgentName, limits.maxBet));
    using Extensions::ToStringWithCommas;
    // The dealer's minimum follows from the largest bet: 5000 gives 5000 * 8 = 40'000. BetsToDeal
    // is 64 bits wide, so the product cannot overflow as a 32-bit one would.
    return {.IsDealerRoom = true,
            .SeatMinimum = limits.minBet,
            .DealerMinimum = limits.maxBet * BetsToDeal,
            .sliderIncrement =
                TableController::SliderIncrement(packet.AgentName, limits.maxBet, TableController::UsdStepsByMaxBet),
            .Label =
                packet.RoomName + " - " + ToStringWithCommas(limits.minBet) + " / " + ToStringWithCommas(limits.maxBet),
            .TutorialAnchor = "#poker-dealer-content",
            .ShowsCommission = packet.AgentName != CurrencyServer::Casual};
}

// The type given to On decides how the body is read, field by field in the order of its Fields, so
// it must match what the server writes under that code.
void PokerDealerClientImplementation::HandleTableMessages() {
    On<Packets::RoomDetailPacket>(FromServer::ROOM_DETAILS,
                                  [this](const auto& room) { _clientManager.RoomDetails(room); });
    On<Packets::TableDetailPacket>(FromServer::TABLE_DETAILS,
                                   [this](const auto& table) { _clientManager.TableDetails(table); });
    On<Packets::PlayerDetails>(FromServer::PLAYER_DETAILS, [this](const auto& details) {
        _logger.Info(
            QString("PLAYER DETAILS, Seat Number : %1, Username : %2").arg(details.seatNumber).arg(details.username));
        _clientManager.PlayerDetails(details);
    });
    On<std::int32_t>(FromServer::ASSIGN_GAME_ID, [this](std::int32_t gameId) { _clientManager.AssignGameId(gameId); });
    // The first value is the seat number and the second its bet.
    On<Packets::DoubleInt32Packet>(FromServer::ASSIGN_BET_AMOUNT,
                                   [this](const auto& bet) { _clientManager.AssignBetAmount(bet.value1, bet.value2); });
    // Goes straight to the bonus bar; the manager has no method of its own for it.
    On<Packets::BonusDetailPacket>(FromServer::ASSIGN_BONUS_DETAIL, [this](const auto& bonus) {
        _clientManager.Bonus.AssignBonusDetail(bonus.buyBonusText, bonus.amount);
    });
}

void PokerDealerClientImplementation::HandleRoundMessages() {
    On<BytePacket>(FromServer::PRE_START_GAME, [this](const auto& phase) {
        _clientManager.PreStartGame(phase.value);
        // Every phase reaches the manager, but only the opening of the bets also hides the black
        // card, after the manager has taken the phase.
        if (phase.value == TableController::TableManager::BettingOpens)
            _clientManager.HideBlackCard();
    });
    On<QString>(FromServer::DISTRIBUTE_CARDS, [this](const QString& cards) { _clientManager.DistributeCards(cards); });
    On<QString>(FromServer::DISTRIBUTE_COMMUNITY_CARDS,
                [this](const QString& cards) { _clientManager.DistributeCommunityCards(cards); });
    // The delay comes in a message of its own, apart from the cards, which DISTRIBUTE_CARDS brings
    // as text.
    On<Decimal>(FromServer::DISTRIBUTE_CARDS_ANIMATION,
                [this](const Decimal& delay) { _clientManager.DistributeCardsAnimation(delay); });
    On<QString>(FromServer::SHOW_COMMUNITY_CARDS,
                [this](const QString& cards) { _clientManager.ShowCommunityCards(cards); });
    On<Packets::ShowCardsPacket>(FromServer::SHOW_CARDS,
                                 [this](const auto& shown) { _clientManager.ShowCards(shown); });
    On<Packets::DoubleInt32Packet>(FromServer::ASSIGN_CARD_POINT, [this](const auto& points) {
        _logger.Info(QString("Player Point : %1, Banker Point : %2").arg(points.value1).arg(points.value2));
        _clientManager.AssignCardPoint(points.value1, points.value2);
    });
    // The first value is the seat number, the second that seat's hand as text.
    On<Packets::Int32DoubleStringPacket>(FromServer::ASSIGN_CARD_DETAILS, [this](const auto& hands) {
        _clientManager.AssignCardDetails(hands.value1, hands.value2);
    });
    // Carries no body, so the handler takes no argument.
    On(FromServer::OPEN_CARD, [this] { _clientManager.OpenCard(); });
    // The manager appends each bonus to a list, so a second one does not replace the first.
    On<std::int32_t>(FromServer::WIN_BONUS, [this](std::int32_t bonus) {
        _logger.Info(QString("WIN BONUS : %1").arg(bonus));
        _clientManager.WinBonus(bonus);
    });
    // A negative amount is the seat's loss.
    On<Packets::ScoringResultPacket>(FromServer::SCORING_RESULT, [this](const auto& result) {
        _logger.Info(QString("SCORING RESULT %1 %2").arg(result.seatNumber).arg(result.amount.ToString()));
        _clientManager.ScoringResult(result.seatNumber, result.amount);
    });
    On(FromServer::LAST_ROUND, [this] { _clientManager.LastRound(); });
    // The winning history and the winning card are only logged; neither changes the table.
    On<QString>(FromServer::WINNING_HISTORY,
                [this](const QString& history) { _logger.Info("Winning History : " + history); });
    On<QString>(FromServer::WINNING_CARD, [this](const QString& card) { _logger.Info("Winning Card : " + card); });
}

} // namespace Nimbra::PokerDealer
