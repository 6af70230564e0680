#pragma once

#include "room/table/BetViewController.h"

namespace Nimbra::Room::Client {

/// The main pot and the side pots: they grow as bets are gathered, and are awarded one after the other. A game says
/// what an award looks like. Its node holds the template "potTemplate".
class PotController : public Component {
public:
    using Component::Component;

    void Construct(const BettingClient& client, const AnchorTable& pots, const AnchorTable& seats,
                   const BetViewController& bets);

protected:
    /// How long pots and cards take to dim, or to light up.
    static constexpr Seconds Dimming = 0.25s;
    /// How long the winning cards are shown before the pot moves.
    static constexpr Seconds Highlight = 0.75s;
    static constexpr Seconds Flight = 0.5s;
    /// How long the result stays after the pot has arrived.
    static constexpr Seconds Rest = 3.5s;

    struct Award {
        std::function<Task()> Play;
        /// Dims the table again, when another award follows.
        std::function<Task()> HandOver;
    };

    /// What the first award of a row waits for.
    virtual Task ReadyForAwards() = 0;
    void Enqueue(Award award);

    /// Empty unless that pot lies on the table and is not being awarded.
    [[nodiscard]] Handle<PotView> TablePot(int potId) const;
    /// Takes the pot out of the table's own, leaving it where it is, and dims the others.
    Handle<PotView> SingleOut(int potId);
    void BrightenTablePots();
    /// A pot view at that pot's place.
    Handle<PotView> SpawnPotView(int potId);
    /// Flies the view from a pot's place to a seat, fading; it completes after the rest, with the view despawned.
    Routine FlyToSeat(Handle<PotView> view, int potId, int seat);

private:
    Routine Grow(AddBetsToPotPacket collection);
    void Resume(const ResumedStakes& stakes);
    Routine RunAwards(Award first);
    void CleanUp();

    const BettingClient* _client = nullptr;
    const AnchorTable* _pots = nullptr;
    const AnchorTable* _seats = nullptr;
    const BetViewController* _bets = nullptr;
    Pool<PotView> _views{*this, "potTemplate"};
    std::map<int, Handle<PotView>> _tablePots;
    std::deque<Award> _waitingAwards;
    TaskSlot _awards;
};

} // namespace Nimbra::Room::Client
