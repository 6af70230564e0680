/*
 * Turns the messages of a Bandar Sakong table into typed events and keeps the room's details from
 * the welcome. HandleGameMessage offers each message to two switches, one for joining a round
 * under way and one for live play; a matching case raises its event, after a check where a bet or
 * a time is carried. The constructor links the start and sync events to the general round events,
 * so a listener to those need not know this game's packets.
 */
#include "games/sakong/BandarSakongClient.h"

namespace Nimbra::BandarSakong::Client {

using namespace Shared;
namespace Key = BandarSakongGame::RoomPropertiesKey;

namespace {

// Zero passes, since a total of 0 is what the bet bar submits when a bet is cleared.
constexpr auto CheckBet = [](const SubmitBetPacket& bet) { Require(bet.betAmount >= 0, "a bet below 0"); };
constexpr auto CheckSeconds = [](int seconds) { Require(seconds >= 0, "a time below 0"); };

} // namespace

// The base is initialised first, and the limits are then copied from its fields under this game's
// names: the minimum buy-in is the least bet, the maximum buy-in the greatest bet, and the blind
// the banker's least buy-in.
RoomAndUserInfo::RoomAndUserInfo(const JoinedGameServerPacket& welcome)
    : RoomInfo(welcome), RoomRank(static_cast<BandarSakongGame::RoomRank>(Property(welcome, Key::RoomRank))),
      MinimumBet(MinimumBuyIn), MaximumBet(MaximumBuyIn), Bandar(Blind) {}

BandarSakongClient::BandarSakongClient() : RoomClient(Room::RoomRequests::Of<ClientToServer>()) {
    // A round seen from its start raises RoundStarted, and one joined midway raises RoundResumed,
    // both with the game's id. The participant events pass on only the fact that the player is in
    // the round, not their packets.
    GameStartAll.Subscribe(*this, [this](const AllGameStartPacket& start) { RoundStarted.Raise(start.gameId); });
    SyncGameSession.Subscribe(*this, [this](const AllGameStartPacket& start) { RoundResumed.Raise(start.gameId); });
    GameStartParticipant.Subscribe(*this, [this] { YouAreDealtIn.Raise(); });
    SyncGameSessionParticipant.Subscribe(*this, [this] { YouResumeRound.Raise(); });
}

SliderClamping::Amount BandarSakongClient::GetClampingAmount(const RoomAndUserInfo& info) {
    return SliderClamping::OfSizeRank(info.Casual, static_cast<int>(info.RoomRank));
}

SliderClamping::Amount BandarSakongClient::ReadWelcome(const JoinedGameServerPacket& welcome) {
    // The info is replaced before the clamping is worked out, so the returned amount belongs to
    // the room just joined and agrees with Info().
    _info = RoomAndUserInfo(welcome);
    return GetClampingAmount(_info);
}

void BandarSakongClient::HandleGameMessage(const IncommingMessage& message) {
    // Both switches see each message and neither reports a match, so a code present in both enums
    // would be handled twice. A code without a case is ignored.
    HandleSyncMessage(message);
    HandleRoundMessage(message);
}

void BandarSakongClient::HandleSyncMessage(const IncommingMessage& message) {
    using Op = SyncOpCode;
    switch (message.Op<Op>()) {
    case Op::BetAtSeat: return Relay(message, SyncBetAtSeat, CheckBet);
    case Op::GameSession: return Relay(message, SyncGameSession);
    case Op::GameSessionParticipant: return Relay(message, SyncGameSessionParticipant);
    case Op::GameSessionShowPlayerHandCard: return Relay(message, SyncGameSessionShowPlayerHandCard);
    case Op::GameSessionTimeLeft: return Relay(message, SyncGameSessionTimeLeft, CheckSeconds);
    }
}

void BandarSakongClient::HandleRoundMessage(const IncommingMessage& message) {
    using Op = ServerToClient;
    switch (message.Op<Op>()) {
    case Op::SubmitBet: return Relay(message, SubmitBet, CheckBet);
    case Op::RemoveBet: return RelaySeat(message, RemoveBet);
    case Op::ClearBet: return ClearBet.Raise();
    // The packet goes out before the bare GameStart, so the round's details have been relayed by
    // the time that event is raised.
    case Op::GameStartAll: Relay(message, GameStartAll); return GameStart.Raise();
    case Op::GameStartParticipant: return Relay(message, GameStartParticipant);
    case Op::StartGameSessionTimer: return Relay(message, StartGameSessionTimer, CheckSeconds);
    case Op::ShowPlayerHandCard: return Relay(message, ShowPlayerHandCard);
    case Op::TimesUp: return TimesUp.Raise();
    case Op::DealerWin: return RelaySeat(message, DealerWin);
    case Op::BettingPlayerWin: return RelaySeat(message, BettingPlayerWin);
    case Op::ShowWinAmount: return Relay(message, ShowWinAmount);
    case Op::GameEnd: return GameEnd.Raise();
    case Op::GameEndCleanUp: return GameEndCleanUp.Raise();
    case Op::UpdateFreeJackpotAmount: return Relay(message, UpdateFreeJackpotAmount);
    case Op::WinFreeJackpot: Relay(message, WinFreeJackpot); return PlaySound.Raise(SoundCode::Jackpot);
    }
}

} // namespace Nimbra::BandarSakong::Client
