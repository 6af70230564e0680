/*
 * Turns the server's poker messages into events for the table's views. HandleGameMessage offers
 * each message to the sync switch and then to the hand switch, where a matching case raises its
 * event or relays the packet to it, in several cases with a check of its seat, pot, bet or turn.
 * The constructor itself listens to four of these events and raises the round events from them.
 * The room data behind Info and SeatLimit is filled by ReadWelcome and holds defaults until then.
 */
#include "games/poker/PokerClient.h"

#include "framework/packets/Constance.h"

namespace Nimbra::Poker::Client {

using namespace Shared;
namespace Key = PokerGame::RoomPropertiesKey;

namespace {

// Pot ids are bounded by the largest seat count, not by the seats of the current room.
constexpr auto CheckPot = [](const auto& packet) { RequireIndex(packet.PotId, MostSeats, "pot"); };

} // namespace

// Omaha and PrivatePoker are read from the same game type, so at most one of them is true, and any
// other type leaves both false.
RoomAndUserInfo::RoomAndUserInfo(const JoinedGameServerPacket& welcome)
    : RoomInfo(welcome), RoomRank(welcome.PokerRoomRank), Omaha(welcome.GameType == GameType::OmahaPoker),
      PrivatePoker(welcome.GameType == GameType::PrivatePoker), JackPotPrice(Property(welcome, Key::JackpotPrice)),
      BonusMinPrice(Property(welcome, Key::MinimumBonusPrice)),
      BonusMaxPrice(Property(welcome, Key::MaximumBonusPrice)) {}

PokerClient::PokerClient() : BettingClient(Room::RoomRequests::Of<ClientToServer>()) {
    // One poker packet is split in two: the round's id goes out first, then the dealer and whether
    // this player takes part. Resuming a session below keeps the same order.
    GameStartAll.Subscribe(*this, [this](const AllGameStartPacket& start) {
        RoundStarted.Raise(start.GameId);
        CardsDealt.Raise({start.DealerSeat, start.IsParticipant});
    });
    SyncGameSession.Subscribe(*this, [this](const SyncGameSessionPacket& session) {
        RoundResumed.Raise(session.GameId);
        StakesResumed.Raise({session.IsParticipant, session.PotAmounts, session.BetAmounts});
    });
    GameStartParticipant.Subscribe(*this, [this] { YouAreDealtIn.Raise(); });
    SyncGameSessionParticipant.Subscribe(*this, [this] { YouResumeRound.Raise(); });
}

int PokerClient::SeatLimit() const {
    // The result is one of two layouts, not the room's own count: a room of 6 seats is given
    // MostSeats.
    return _info.SeatCount == SmallTable ? SmallTable : MostSeats;
}

SliderClamping::Amount PokerClient::GetClampingAmount(const RoomAndUserInfo& info) {
    using enum SliderClamping::Amount;
    // Casual is tested before the rank and overrides it: a casual Gold room yields _10, not
    // _10000. A rank without a case of its own falls to _1000.
    if (info.Casual)
        return _10;
    switch (info.RoomRank) {
    case PokerGame::RoomRank::Silver: return _5000;
    case PokerGame::RoomRank::Gold: return _10000;
    case PokerGame::RoomRank::Platinum: return _50000;
    default: return _1000;
    }
}

SliderClamping::Amount PokerClient::ReadWelcome(const JoinedGameServerPacket& welcome) {
    // The room data is stored first, since the clamping amount is worked out from it.
    _info = RoomAndUserInfo(welcome);
    return GetClampingAmount(_info);
}

void PokerClient::OnSitDownRefused() {
    Constance::isViewer = true;
}

void PokerClient::HandleGameMessage(const IncommingMessage& message) {
    HandleSyncMessage(message);
    HandleHandMessage(message);
}

void PokerClient::HandleSyncMessage(const IncommingMessage& message) {
    using Op = SyncOpCode;
    // There is no default case: a code that is not listed passes through without effect, which is
    // what lets the same message be offered to both switches.
    switch (message.Op<Op>()) {
    case Op::BoughtJackpot: return SyncBoughtJackpot.Raise();
    case Op::BoughtBonus: return Relay(message, SyncBoughtBonus);
    case Op::DealerSeat: return RelaySeat(message, SyncDealerSeat);
    case Op::GameSession:
        return Relay(message, SyncGameSession, [this](const auto& session) { CheckSession(session); });
    case Op::GameSessionParticipant: return Relay(message, SyncGameSessionParticipant);
    case Op::YourActionTurn: return Relay(message, SyncYourActionTurn, CheckTurn);
    case Op::CurrentActionPlayer: return Relay(message, SyncCurrentActionPlayer, CheckRunningTurn);
    case Op::PlayerFolded: return RelaySeat(message, SyncPlayerFolded);
    case Op::PlayerAllIn: return RelaySeat(message, SyncPlayerAllIn);
    }
}

void PokerClient::HandleHandMessage(const IncommingMessage& message) {
    using Op = ServerToClient;
    switch (message.Op<Op>()) {
    case Op::UpdateJackpotAmount: return Relay(message, UpdateJackpotAmount);
    // The win is relayed before its sound is raised, so the views hear of the win first.
    case Op::WinJackpot: Relay(message, WinJackpot); return PlaySound.Raise(SoundCode::Jackpot);
    case Op::WinBonus: Relay(message, WinBonus); return PlaySound.Raise(SoundCode::Jackpot);
    case Op::PlaySound: return RelaySound(message);
    case Op::NotifyYouBuyingBonus: return NotifyYouBuyingBonus.Raise();
    case Op::NotifyAllJackpotWinEvent: return Relay(message, NotifyAllJackpotWinEvent);
    case Op::GameStartAll:
        // Relaying raises GameStartAll, and the constructor's handler then raises RoundStarted and
        // CardsDealt, all ahead of the plain GameStart below. A subscriber to GameStart can
        // therefore count on the round's id and dealer having been announced.
        Relay(message, GameStartAll, [this](const AllGameStartPacket& start) { RequireSeat(start.DealerSeat); });
        return GameStart.Raise();
    case Op::GameStartParticipant: return Relay(message, GameStartParticipant);
    case Op::GameEndCleanUp: return GameEndCleanUp.Raise();
    case Op::HandCard: return Relay(message, HandCard);
    case Op::YourActionTurn: Relay(message, OnYourActionTurn, CheckTurn); return PlaySound.Raise(SoundCode::Check);
    case Op::OtherPlayerActionTurn: return Relay(message, OnOtherPlayerActionTurn);
    case Op::OnActionTurnFinish: return OnActionTurnFinish.Raise();
    case Op::UpdateActionTurnTimer: return Relay(message, UpdateActionTurnTimer);
    case Op::PlayerFolded: return RelaySeat(message, OnPlayerFolded);
    case Op::PlayerAllIn: return RelaySeat(message, OnPlayerAllIn);
    case Op::DealCommunityCard: return Relay(message, OnDealCommunityCard);
    case Op::AddBetsToPot: return Relay<AddBetsToPotPacket>(message, AddBetsToPot, CheckPot);
    case Op::PlayerAddBet: return Relay(message, PlayerAddBet, CheckBet);
    case Op::ReturnBetToPlayer: return Relay(message, ReturnBetToPlayer, CheckReturn);
    case Op::GameEndedBeforeContest: return GameEndedBeforeContest.Raise();
    case Op::PlayerWinPot:
        return Relay(message, PlayerWinPot, [this](const PlayerWinPotPacket& win) {
            CheckPot(win);
            RequireSeat(win.WinnerSeat);
        });
    case Op::SplitPotToPlayers: return Relay(message, SplitPotToPlayer, CheckPot);
    case Op::YourHandCardHint: return Relay(message, YourHandCardHint);
    // These codes are accepted and dropped; no event is raised for them.
    case Op::OnGameEnded:
    case Op::DoneReturnBetToPlayer:
    case Op::HandCardHint: return;
    }
}

void PokerClient::CheckSession(const SyncGameSessionPacket& session) const {
    // The position in the list is the seat number. With bets of 0, 50 and 0 just seat 1 is
    // checked, so the list may run past the table's seats as long as the extra entries are zero.
    for (int seat = 0; const Decimal& bet : session.BetAmounts) {
        if (bet > 0)
            RequireSeat(seat);
        ++seat;
    }
}

} // namespace Nimbra::Poker::Client
