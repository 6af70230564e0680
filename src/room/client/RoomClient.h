#pragma once

#include "framework/gameclient/BaseGameClientImplementation.h"
#include "room/client/RoomEvents.h"
#include "room/client/RoomInfo.h"
#include "room/client/RoomRequests.h"
#include "room/client/Seating.h"
#include "room/client/SliderClamping.h"

namespace Nimbra::Room::Client {

using Tarn::Networking::IncommingMessage;
using IMessageDispatcher = Tarn::Networking::IPeer;

/// The one object through which a card room talks to its server. It turns each message into an event, after reading
/// and checking all of it, and keeps `GameClientEntry::reconnectable` in step with the rounds that the player is in.
/// A game adds its own events and a switch over its own op codes.
class RoomClient : public Tarn::GameClient::BaseGameClientImplementation,
                   public IRoomMessageHandler,
                   public IRoomSyncClient,
                   public IRoundEvents {
public:
    Event<RoomInfo> OnValidatedByServer;
    Event<> OnReconnectedToServer;

    const RoomRequests Requests;
    const Seating Seats{*this};

    /// These three are settled at validation.
    [[nodiscard]] virtual const RoomInfo& Info() const = 0;
    [[nodiscard]] const SliderClamping& Clamper() const { return _clamper; }
    /// The number of places that the table is drawn with. A message about any other seat is dropped.
    [[nodiscard]] virtual int SeatLimit() const = 0;

    /// Each of these subscribes to a live event and to its twin among the sync messages.
    void WhenSeatIsTaken(auto& owner, auto handler) const { Both(PlayerTakeSeat, SyncPlayerAtSeat, owner, handler); }
    void WhenYouSit(auto& owner, auto handler) const { Both(YouTakeSeat, SyncYouTookSeat, owner, handler); }
    void WhenYouPlay(auto& owner, auto handler) const { Both(YouAreDealtIn, YouResumeRound, owner, handler); }
    void WhenStartIsTimed(auto& owner, auto handler) const {
        Both(StartGameStartTimer, SyncGameSessionStarterTimer, owner, handler);
    }
    /// The table must be cleared: the round is over, or is about to be described anew.
    void WhenRoundIsVoid(auto& owner, auto handler) const {
        Both(GameEndCleanUp, OnReconnectedToServer, owner, handler);
    }

protected:
    explicit RoomClient(const RoomRequests& requests) : Requests(requests) {}

    /// Makes the record that `Info` returns, and gives the step of the room's sliders.
    virtual SliderClamping::Amount ReadWelcome(const JoinedGameServerPacket& welcome) = 0;
    /// Is offered every message, after the room's own handlers.
    virtual void HandleGameMessage(const IncommingMessage& message) = 0;
    /// The server refused a seat, and the views are about to hear of it.
    virtual void OnSitDownRefused() {}

    void RequireSeat(int seat) const { RequireIndex(seat, SeatLimit(), "seat"); }

    /// If anyone listens: reads the payload as `Packet` (as a rule the event's own type), checks its `Seat` if it has
    /// one, lets `check` throw at whatever else is wrong, and raises the event.
    template <class Packet = void, class Argument, class Check = void (*)(const Argument&)>
    void Relay(
        const IncommingMessage& message, Event<Argument>& event, Check check = [](const Argument&) {}) const {
        if (!event.HasSubscribers())
            return;
        const auto packet = message.Read<std::conditional_t<std::is_void_v<Packet>, Argument, Packet>>();
        if constexpr (requires { packet.Seat; })
            RequireSeat(packet.Seat);
        check(packet);
        event.Raise(packet);
    }
    /// For a payload that is a bare seat number.
    void RelaySeat(const IncommingMessage& message, Event<int>& event) const;
    /// The sound is the low byte of the payload's integer.
    void RelaySound(const IncommingMessage& message);

    static void Both(const auto& live, const auto& synced, auto& owner, const auto& handler) {
        live.Subscribe(owner, handler);
        synced.Subscribe(owner, handler);
    }

private:
    void OnValidated(const JoinedGameServerPacket& packet) final;
    void OnReconnected() final { OnReconnectedToServer.Raise(); }
    void HandleSyncMessage(const IncommingMessage& message);
    void HandleRoomMessage(const IncommingMessage& message);

    SliderClamping _clamper;
};

} // namespace Nimbra::Room::Client
