/*
 * Ties the room's events to the views of the occupied seats. Views are spawned in one place, the
 * handler for a taken seat, and are found again by the seat number they carry, so there is no
 * second index to keep in step. Route turns an event about a seat into a call on that seat's view.
 * The betting controller builds on this with participants, turn timers and badges, and remembers
 * who last had the turn so that log lines can be matched to a seat.
 */
#pragma once

#include "engine/scene/Spawner.h"
#include "room/client/BettingClient.h"
#include "room/table/AnchorTable.h"
#include "room/table/SeatView.h"

namespace Nimbra::Room::Client {

/// Keeps a `View` at the anchor of every occupied seat, and hands each the room's events about it. An event about an
/// empty seat does nothing. Its node holds the template "seatTemplate".
template <std::derived_from<SeatView> View>
class SeatController : public Component {
public:
    /// How long a seat is held when the server gives no time.
    static constexpr int ReservedSeconds = 20;

    using Component::Component;

    // The handlers keep references to the client, the anchors and the HTTP service, so these must
    // outlive the subscriptions.
    void Construct(const RoomClient& client, const AnchorTable& seats, IHttp& http) {
        client.WhenSeatIsTaken(*this, [this, &client, &seats, &http](const SittingPlayerInfoPacket& player) {
            // Clears any view already at this seat; with two views of the same number, a lookup
            // would reach only the first.
            TryGetPlayerViewAtSeat(player.Seat).Despawn();
            const Handle<View> view = _views.Spawn(*this, http);
            view->SetWorldPosition(seats[player.Seat]);
            // Gives the view its seat number. Until then a pooled view still has the default or
            // its previous number, so lookups depend on this call following the spawn.
            view->Occupy(player, client.Info());
            view->MarkAsYours(client.Seats.IsYours(player.Seat));
        });
        client.PlayerLeaveSeat.Subscribe(*this, [this](int seat) { TryGetPlayerViewAtSeat(seat).Despawn(); });
        client.OnReconnectedToServer.Subscribe(*this, [this] { _views.DespawnAll(); });
        client.GameEndCleanUp.Subscribe(*this, [this] { ForEach(&View::OnGameCleanUp); });

        // Sitting down or leaving can change the mark on any view, so all are marked again. Views
        // spawned later get theirs in the handler above.
        const auto markYours = [this, &client] {
            ForEach([&](View& view) { view.MarkAsYours(client.Seats.IsYours(view.Seat)); });
        };
        client.WhenYouSit(*this, markYours);
        client.YouLeaveSeat.Subscribe(*this, markYours);

        Route(client.UpdateSittingChips, [](View& view, const auto& update) { view.SittingChips.Set(update.Chips); });
        Route(client.PlayerChat, [](View& view, const ChatPacket& chat) { view.ChatView.Show(chat.Message); });
        // This event carries only a seat, hence the fixed 20 seconds; the sync event below brings
        // the time that is really left.
        Route(client.MarkPlayerAtSeatAsReserved, [](View& view, int) { view.SetStatusReserved(ReservedSeconds); });
        Route(client.UnmarkPlayerAtSeatAsReserved, [](View& view, int) { view.ClearStatus(); });
        Route(client.SyncMarkPlayerReserved,
              [](View& view, const PlayerReservedPacket& mark) { view.SetStatusReserved(mark.TimeRemaining); });
    }

    /// Empty for a free seat.
    [[nodiscard]] Handle<View> TryGetPlayerViewAtSeat(int seat) const {
        // Held in a local because the iterator found below points into it.
        const std::vector<Handle<View>> views = _views.All();
        const auto found = std::ranges::find(views, seat, [](const Handle<View>& view) { return view->Seat; });
        return found == views.end() ? Handle<View>() : *found;
    }

    /// `action` takes a view, or is a member function of one.
    void ForEach(const auto& action) const {
        for (const Handle<View>& view : _views.All())
            std::invoke(action, *view);
    }

protected:
    /// Calls `handler(view, argument)` for the seat that the event's argument is, or has as its `Seat`.
    template <class Argument>
    void Route(const Event<Argument>& event, auto handler) {
        // The handler is copied into the subscription, and the view is looked up anew at each
        // event, so no handle to a departed player is kept.
        event.Subscribe(*this, [this, handler](const Argument& argument) {
            if (const Handle<View> view = TryGetPlayerViewAtSeat(SeatOf(argument)))
                handler(*view, argument);
        });
    }

private:
    // For a plain int this overload wins over the generic one below: an event with 4 and a packet
    // whose Seat is 4 both lead to the view at seat 4.
    static int SeatOf(int seat) { return seat; }
    static int SeatOf(const auto& packet) { return packet.Seat; }

    Pool<View> _views{*this, "seatTemplate"};
};

/// Adds the deal, the turn rings and the action badges.
template <std::derived_from<BettingSeatView> View>
class BettingSeatController : public SeatController<View> {
public:
    using SeatController<View>::SeatController;

    // Hides the base's Construct rather than overriding it, so the base version has to be called
    // by name for seats to be filled at all.
    void Construct(const BettingClient& client, const AnchorTable& seats, IHttp& http) {
        SeatController<View>::Construct(client, seats, http);
        client.CardsDealt.Subscribe(*this, [this](const Deal& deal) {
            ForEachOf(deal.Participants, [](View& view) {
                // Set before the deal call, because the turn timer ignores a seat that is not a
                // participant.
                view.IsParticipant = true;
                view.OnGameStartAsParticipant();
            });
        });
        client.StakesResumed.Subscribe(*this, [this](const ResumedStakes& stakes) {
            // Joining a running round restores only the flag; the start-of-game call is not made.
            ForEachOf(stakes.Participants, [](View& view) { view.IsParticipant = true; });
        });
        FollowTurns(client);

        // The live event and its sync twin lead to the same badge. Pointers are used so that the
        // list refers to the client's own events.
        for (const Event<int>* folded : {&client.OnPlayerFolded, &client.SyncPlayerFolded})
            this->Route(*folded, [](View& view, int) { view.SetStatusFolded(); });
        for (const Event<int>* allIn : {&client.OnPlayerAllIn, &client.SyncPlayerAllIn})
            this->Route(*allIn, [](View& view, int) { view.SetStatusAllIn(); });
        // A log line names no seat: it is about whoever was last given the turn.
        client.GameLog.Subscribe(*this, [this](const QString& line) {
            if (const Handle<View> view = this->TryGetPlayerViewAtSeat(_currentActionTurn))
                view->ShowLoggedAction(line);
        });
    }

private:
    // Two of these events name the player in turn, and both record the seat. The timer update only
    // corrects the time.
    void FollowTurns(const BettingClient& client) {
        client.OnOtherPlayerActionTurn.Subscribe(*this, [this](const OtherPlayerActionTurn& turn) {
            // A fresh turn has all its time left, so the maximum serves for both values.
            StartOrUpdateActionTimer(turn.Seat, turn.MaxTimer, turn.MaxTimer);
            _currentActionTurn = turn.Seat;
        });
        client.SyncCurrentActionPlayer.Subscribe(*this, [this](const SyncGameCurrentActionTurnPlayerPacket& turn) {
            StartOrUpdateActionTimer(turn.Seat, turn.TimeLeft, turn.MaxTimer);
            _currentActionTurn = turn.Seat;
        });
        client.UpdateActionTurnTimer.Subscribe(*this, [this](const UpdateActionTurnTimerPacket& timer) {
            StartOrUpdateActionTimer(timer.Seat, timer.TimeLeft, timer.MaxTimeLeft);
        });
        // Clears the ring of every participant but leaves the recorded seat, so a log line that
        // comes after the turn has ended still finds its player.
        client.OnActionTurnFinish.Subscribe(*this, [this] { this->ForEach(&View::ClearActionTurnTimer); });
    }

    void StartOrUpdateActionTimer(int seat, double secondsLeft, double secondsInTurn) {
        if (const Handle<View> view = this->TryGetPlayerViewAtSeat(seat)) {
            view->StartOrUpdateActionTimer(Seconds(secondsLeft), Seconds(secondsInTurn));
            // The badge of the seat's previous action goes when its timer starts or is updated;
            // folded and all-in badges stay.
            view->ClearCheckCallRaise();
        }
    }

    // The list is indexed by seat number, and a seat past its end counts as false: true, false,
    // true picks seats 0 and 2 and passes over seat 3.
    void ForEachOf(std::span<const bool> seats, const auto& action) const {
        this->ForEach([&](View& view) {
            if (view.Seat < std::ssize(seats) && seats[static_cast<std::size_t>(view.Seat)])
                action(view);
        });
    }

    // Stays at -1 until a first turn is announced.
    int _currentActionTurn = -1;
};

} // namespace Nimbra::Room::Client
