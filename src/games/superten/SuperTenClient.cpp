/*
 * Turns the server's messages into typed events for the table's widgets. Each game message is
 * offered first to the sync switch and then to the round switch; their op codes do not overlap
 * (1100 to 1107 and 0 to 18), so at most one case acts. The constructor subscribes to the client's
 * own start and sync events and raises the general round events from them, so parts that know
 * nothing of this game can follow its rounds.
 */
#include "games/superten/SuperTenClient.h"

namespace Nimbra::SuperTen::Client {

using namespace Shared;
namespace Key = SuperTenGame::RoomPropertiesKey;

namespace {

// There can be as many pots as seats, just as PotAmounts has one entry per seat, so SeatCount
// bounds a pot's number too.
constexpr auto CheckPot = [](const auto& packet) { RequireIndex(packet.PotId, SeatCount, "pot"); };

} // namespace

RoomAndUserInfo::RoomAndUserInfo(const JoinedGameServerPacket& welcome)
    : RoomInfo(welcome), RoomRank(static_cast<SuperTenGame::RoomRank>(Property(welcome, Key::RoomRank))) {}

SuperTenClient::SuperTenClient() : BettingClient(Room::RoomRequests::Of<ClientToServer>()) {
    GameStartAll.Subscribe(*this, [this](const AllGameStartPacket& start) {
        RoundStarted.Raise(start.gameId);
        CardsDealt.Raise({start.dealerSeat, start.IsParticipant});
    });
    SyncGameSession.Subscribe(*this, [this](const SyncGameSessionPacket& session) {
        RoundResumed.Raise(session.gameId);
        StakesResumed.Raise({session.IsParticipant, session.PotAmounts, session.BetAmounts});
    });
    // These two pass on only the fact of being dealt in. The cards stay with the original events,
    // where YourHoldingCardController reads them.
    GameStartParticipant.Subscribe(*this, [this] { YouAreDealtIn.Raise(); });
    SyncGameSessionParticipant.Subscribe(*this, [this] { YouResumeRound.Raise(); });
}

SliderClamping::Amount SuperTenClient::GetClampingAmount(const RoomAndUserInfo& info) {
    return SliderClamping::OfSizeRank(info.Casual, static_cast<int>(info.RoomRank));
}

SliderClamping::Amount SuperTenClient::ReadWelcome(const JoinedGameServerPacket& welcome) {
    // Stored before the slider amount is worked out, since the amount is derived from the stored
    // room and Info() answers from the same copy.
    _info = RoomAndUserInfo(welcome);
    return GetClampingAmount(_info);
}

// Neither switch has a default, so an op code that no case names raises nothing here.
void SuperTenClient::HandleGameMessage(const IncommingMessage& message) {
    HandleSyncMessage(message);
    HandleRoundMessage(message);
}

// The wire packet has no maximum, so the player's chips are added as the third value: 20 already
// bet, 30 required and 500 chips become the offer {20, 30, 500}. With no subscriber the message is
// not even read.
void SuperTenClient::RelayTurn(const IncommingMessage& message, Event<Room::YourActionTurnPacket>& event) const {
    if (!event.HasSubscribers())
        return;
    const auto turn = message.Read<Shared::YourActionTurnPacket>();
    const Room::YourActionTurnPacket offer{turn.alreadyBettingAmount, turn.continueRequiredAmount, Seats.YourChips()};
    CheckTurn(offer);
    event.Raise(offer);
}

void SuperTenClient::RelayRunningTurn(const IncommingMessage& message) {
    if (!SyncCurrentActionPlayer.HasSubscribers())
        return;
    const auto turn = message.Read<ActionTurnPacket>();
    // The check must come before the narrowing below: the wire's seat has 32 bits, and 258 cast to
    // a byte would pass as seat 2.
    RequireSeat(turn.Seat);
    const Room::SyncGameCurrentActionTurnPlayerPacket running{
        static_cast<std::uint8_t>(turn.Seat), static_cast<float>(turn.timeLeft), static_cast<float>(turn.maxTimer)};
    CheckRunningTurn(running);
    SyncCurrentActionPlayer.Raise(running);
}

void SuperTenClient::HandleSyncMessage(const IncommingMessage& message) {
    using Op = SyncOpCode;
    switch (message.Op<Op>()) {
    case Op::DealerSeat: return RelaySeat(message, SyncDealerSeat);
    case Op::GameSession:
        return Relay(message, SyncGameSession,
                     [this](const SyncGameSessionPacket& session) { RequireSeat(session.dealerSeat); });
    case Op::GameSessionParticipant: return Relay(message, SyncGameSessionParticipant);
    case Op::DealThirdCardParticipant: return Relay(message, SyncDealThirdCardParticipant);
    case Op::YourActionTurn: return RelayTurn(message, SyncYourActionTurn);
    case Op::OtherPlayerActionTurn: return RelayRunningTurn(message);
    case Op::PlayerFolded: return RelaySeat(message, SyncPlayerFolded);
    case Op::PlayerAllIn: return RelaySeat(message, SyncPlayerAllIn);
    }
}

void SuperTenClient::HandleRoundMessage(const IncommingMessage& message) {
    using Op = ServerToClient;
    switch (message.Op<Op>()) {
    case Op::GameStartAll:
        Relay(message, GameStartAll, [this](const AllGameStartPacket& start) { RequireSeat(start.dealerSeat); });
        // Raised after the relay, so RoundStarted and CardsDealt, which the constructor's handler
        // raises from GameStartAll, come first.
        return GameStart.Raise();
    case Op::GameStartParticipant: return Relay(message, GameStartParticipant);
    case Op::DealThirdCardAll: return DealThirdCardAll.Raise();
    case Op::DealThirdCardParticipant: return Relay(message, DealThirdCardParticipant);
    case Op::HandCardHint: return Relay(message, HandCardHint);
    case Op::BeforeContest: return GameEndedBeforeContest.Raise();
    case Op::PlayerHandCardId: return Relay(message, PlayerHandCardId);
    case Op::PlayerWinPot:
        return Relay(message, PlayerWinPot, [this](const PlayerWinPotPacket& win) {
            CheckPot(win);
            RequireSeat(win.WinnerSeat);
        });
    case Op::Folded: return RelaySeat(message, OnPlayerFolded);
    case Op::AllIn: return RelaySeat(message, OnPlayerAllIn);
    case Op::YourActionTurn: return RelayTurn(message, OnYourActionTurn);
    // Raises the same event as the turn sent on joining, so one subscription covers both cases.
    case Op::OtherPlayerActionTurn: return RelayRunningTurn(message);
    case Op::ActionTurnFinish: return OnActionTurnFinish.Raise();
    case Op::UpdateActionTurnTimer: return Relay<Room::UpdateActionTurnTimerPacket>(message, UpdateActionTurnTimer);
    case Op::AddBetsToPot: return Relay<AddBetsToPotPacket>(message, AddBetsToPot, CheckPot);
    case Op::PlayerAddBet: return Relay(message, PlayerAddBet, CheckBet);
    case Op::ReturnBetToPlayer: return Relay(message, ReturnBetToPlayer, CheckReturn);
    case Op::PlaySound: return RelaySound(message);
    case Op::GameEndCleanUp: return GameEndCleanUp.Raise();
    }
}

} // namespace Nimbra::SuperTen::Client
