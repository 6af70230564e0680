/*
 * Answers the lobby requests that clients send to the master and pushes wallets, jackpots and
 * dealer queues to them. The constructor ties each request to a handler; after that, everything
 * runs from requests, sign-ins and timers. An ordinary seat is answered at once, while a request
 * to sit as dealer puts a ticket into the queue of its game. That ticket waits there until the
 * player takes the offered seat or leaves the queue. Each such change sends the new list to
 * everyone.
 */
#include "standin/lobby/LobbyDesk.h"

#include "framework/packets/OpCodes.h"
#include "framework/packets/ValuePackets.h"

namespace Nimbra::StandIn {
namespace {

using Request = MainClientToMaster;
using Push = MasterToMainClient;

constexpr std::int32_t DailyBonus = 5000;
constexpr Seconds QueueWait = 5s;
constexpr Seconds JackpotInterval = 5s;

// Ties a game to the request that asks for its waiting list and to the message that carries the
// list back.
struct Queue {
    GameType Game;
    Request Asked;
    Push Pushed;
};

// A game that is missing here can still hold a queue, but its list is sent to nobody.
constexpr Queue Queues[] = {
    {GameType::CapsaDealer, Request::UpdateCapsaWaitingList, Push::UpdateCapsaWaitingList},
    {GameType::Ceme, Request::UpdateCemeWaitingList, Push::UpdateCemeWaitingList},
    {GameType::BaccaratDealer, Request::UpdateBaccaratWaitingList, Push::UpdateBaccaratWaitingList},
    {GameType::BandarSakong, Request::UpdateBandarSakongWaitingList, Push::UpdateBandarSakongWaitingList},
    {GameType::PokerDealer, Request::UpdatePokerDealerWaitingList, Push::UpdatePokerDealerWaitingList},
    {GameType::ThreeCardPokerDealer, Request::UpdateThreeCardPokerWaitingList, Push::UpdateThreeCardPokerWaitingList},
};

GameServerInformationPacket EntryOf(const RoomInfo& room) {
    return {.ServerProcessId = room.Id,
            .GameType = room.Type,
            .SettingId = room.SettingId,
            .SettingName = room.SettingName,
            .AgentName = room.Agent,
            .RoomName = room.FastRoom ? room.Name + " FAST" : room.Name, // The client cuts five characters off.
            .SeatCount = room.SeatCount,
            .SittingPlayerCount = room.OpponentCount,
            .ExtraProperties = room.Properties,
            .RoomRank = room.Rank,
            .FastRoom = room.FastRoom};
}

} // namespace

LobbyDesk::LobbyDesk(Clock& clock, Site& site) : Actor(clock), _site(site) {
    // Binds a member function to this desk, so that all handlers can be registered in the same
    // short form.
    const auto serve = [this](Request request, auto handler) {
        _site.Master.Handle(request, Guard(std::bind_front(handler, this)));
    };
    serve(Request::LobbyRetrieveRoomList, &LobbyDesk::ListRooms);
    serve(Request::RequestDailyLogin, &LobbyDesk::GiveDailyBonus);
    serve(Request::RequestViewRoom, &LobbyDesk::Watch);
    serve(Request::RequestJoinRoom, &LobbyDesk::Watch);
    serve(Request::RequestQuickSeat, &LobbyDesk::QuickSeat);
    serve(Request::RequestWaitingListJoin, &LobbyDesk::TakeOfferedSeat);
    serve(Request::CancelWaitingListJoin, &LobbyDesk::LeaveQueue);
    // The handler keeps a reference to the table entry, which works because the table is a
    // constant that lives as long as the program. The reply is a broadcast, so one player's
    // question refreshes the list for all.
    for (const Queue& queue : Queues)
        site.Master.Handle(queue.Asked,
                           Guard([this, &queue](Account&, const IncommingMessage&) { PushQueue(queue.Game); }));
    site.Master.OnIdentified.Subscribe(*this, [this](Account* account) { Greet(*account); });
    GrowJackpots();
}

void LobbyDesk::Greet(Account& account) {
    PushWallets(account);
    PushJackpots();
    _site.Master.Push(account, Push::SendClosedGames, PromotionGamesPacket{});
    _site.Master.Push(account, Push::SendPromotionGames,
                      PromotionGamesPacket{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    // A table that was just left may still be paying the player out.
    After(1s, [this, &account] { PushWallets(account); });
}

/// All three, since the master is not told which currency server the player chose.
void LobbyDesk::PushWallets(Account& account) {
    _site.Master.Push(account, Push::UpdateMoney, account.Wallets["global"]);
    _site.Master.Push(account, Push::UpdateCasualMoney, account.Wallets["casual"]);
    _site.Master.Push(account, Push::UpdateUsdMoney, account.Wallets["usd"]);
}

Routine LobbyDesk::GrowJackpots() {
    while (true) {
        // Waits first, so the amounts do not grow until five seconds after the start.
        co_await Wait(JackpotInterval);
        ++_jackpotGrowth;
        PushJackpots();
    }
}

void LobbyDesk::PushJackpots() {
    // Both amounts are worked out from one counter: after four steps they stand at 287,455,000 and
    // 18,244.
    _site.Master.Broadcast(Push::UpdateProgressiveJackpotAmount, LongPacket{287'450'000 + 1250 * _jackpotGrowth});
    _site.Master.Broadcast(Push::UpdateProgressiveJackpotAmountUsd, LongPacket{18'240 + _jackpotGrowth});
}

void LobbyDesk::ListRooms(Account&, const IncommingMessage& request) {
    const auto asked = request.Read<LobbyRetrieveRoomListPacket>();
    ListPacket<GameServerInformationPacket> rooms;
    for (const RoomInfo* room : _site.Rooms.Of(asked.gameType, asked.agentName))
        rooms.List.push_back(EntryOf(*room));
    request.Respond(ResponseStatus::Success, rooms);
}

void LobbyDesk::GiveDailyBonus(Account& account, const IncommingMessage&) {
    // The insertion fails for an account that is already in the set, so a repeated request gives
    // no second bonus for as long as this desk exists.
    if (!_hadDailyBonus.insert(&account).second)
        return;
    account.Wallets["casual"] += DailyBonus;
    _site.Master.Push(account, Push::GetDailyLogin, DailyBonus);
    PushWallets(account);
}

// Serves both viewing and joining, with a ticket that names no buy-in. An unknown room number gets
// a refusal with a text for the player.
void LobbyDesk::Watch(Account& account, const IncommingMessage& request) {
    if (const RoomInfo* room = _site.Rooms.FindById(request.AsInt()))
        request.Respond(ResponseStatus::Success, _site.Tickets.Issue({&account, room}));
    else
        request.Respond(ResponseStatus::Invalid, "That table has closed.");
}

void LobbyDesk::QuickSeat(Account& account, const IncommingMessage& request) {
    const auto asked = request.Read<RequestQuickSeatPacket>();
    const Ticket ticket{&account, _site.Rooms.FindBySetting(asked.GameType, asked.AgentName, asked.RoomSettingId),
                        asked.SitInAmount, asked.CapsaDealer_SitAsDealer};
    // The offer is checked before any queueing, so a refused request to sit as dealer never enters
    // the queue.
    const SeatOffer offer = _site.Tickets.OfferSeat(ticket);
    // Ends here for every refusal and for ordinary seats; what goes on below is a granted request
    // for the dealer's seat.
    if (!offer.IsGranted || !ticket.AsDealer) {
        request.Respond(offer.IsGranted ? ResponseStatus::Success : ResponseStatus::Failed, offer.Text);
        return;
    }
    // The reference is still used by the delayed check below. That holds because a std::map does
    // not move its entries when others are added.
    std::vector<Ticket>& queue = _queues[asked.GameType];
    const auto isQueued = [&queue, &account] { return std::ranges::count(queue, &account, &Ticket::Holder) > 0; };
    // An account has at most one ticket in the queue of a game; a second request leaves the first
    // one and its place untouched.
    if (isQueued()) {
        request.Respond(ResponseStatus::Failed, "InQueued");
    } else {
        queue.push_back(ticket);
        request.Respond(ResponseStatus::Success, "AddedIntoQueueList");
        PushQueue(asked.GameType);
    }
    // Also runs for a player who was already queued, who is then asked once more. The queue is
    // checked again when the time is up, so a player who has left it by then is not asked.
    After(QueueWait, [this, &account, isQueued, game = asked.GameType] {
        if (isQueued())
            _site.Master.Push(account, Push::AskPlayer, static_cast<std::int32_t>(game));
    });
}

void LobbyDesk::TakeOfferedSeat(Account& account, const IncommingMessage& request) {
    const GameType game = request.Read<WaitingListJoin>().gameType;
    const auto place = std::ranges::find(_queues[game], &account, &Ticket::Holder);
    // The ticket must be issued before LeaveQueue erases it. A player who is no longer queued gets
    // no ticket, just the message that the queue is left.
    if (place != _queues[game].end())
        _site.Master.Push(account, Push::WaitingListJoinSuccess,
                          WaitingListJoinSuccess{_site.Tickets.Issue(*place), game});
    LeaveQueue(account, request);
}

void LobbyDesk::LeaveQueue(Account& account, const IncommingMessage& request) {
    const GameType game = request.Read<WaitingListJoin>().gameType;
    // Does nothing for a player who is not queued; the messages below go out all the same.
    std::erase_if(_queues[game], [&account](const Ticket& ticket) { return ticket.Holder == &account; });
    _site.Master.Push(account, Push::RemoveQueue, static_cast<std::int32_t>(game));
    PushQueue(game);
}

void LobbyDesk::PushQueue(GameType game) {
    WaitingListPacket list;
    // A ticket without a buy-in is listed with 0. Asking for a game without a queue creates an
    // empty one, so an empty list is sent.
    for (const Ticket& ticket : _queues[game])
        list.listOfDealer.push_back({ticket.Holder->Id, ticket.Holder->Name, ticket.BuyIn.value_or(0)});
    if (const Queue* queue = std::ranges::find(Queues, game, &Queue::Game); queue != std::end(Queues))
        _site.Master.Broadcast(queue->Pushed, list);
}

} // namespace Nimbra::StandIn
