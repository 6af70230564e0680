/*
 * Runs one coroutine, Row::Flip, and ends its round, cards, row or scene in various orders while
 * it is suspended. For each Case the test spawns a row and two cards, adds the flip to a
 * TaskGroup, moves the clock to the chosen moment, applies the acts and lets another second pass.
 * The flip reports to a Trace that belongs to the test, so its counts can be read after the row is
 * gone.
 */
#include "engine/Engine.h"
#include "support/Driver.h"

namespace Nimbra {
namespace {

/// What a flip did, kept outside the views, which may be gone.
struct Trace {
    int Polls = 0;
    int Flipped = 0;
    int Unwound = 0;
};

/// A row that turns its two cards over as a peek does: it holds handles to them across its waits, and its predicate
/// captures one of them right inside the `co_await`.
class Row : public Component {
public:
    using Component::Component;

    Routine Flip(Handle<Component> shown, Handle<Component> hidden, Trace* trace, bool despawnsItself) {
        const Handle<Component> first = shown;
        const Handle<Component> second = hidden;
        // Its locals die while their row is still in memory.
        const auto unwinding = qScopeGuard([this, trace] {
            ++trace->Unwound;
            // This writes to the row itself, so a memory checker would notice a frame that
            // outlived its row.
            ++Unwinds;
        });
        first->Hide();
        co_await Wait(0.5s);
        // The handle and the pointer are captured by value, so the predicate does not depend on
        // the row. A missing card ends the wait too, or the flip would wait forever for a card
        // that cannot be shown.
        co_await WaitUntil([second, trace] {
            ++trace->Polls;
            return !second || second->IsShown();
        });
        ++trace->Flipped;
        // The card may have gone during the waits, so its handle is tested again before use.
        if (first)
            first->Show();
        if (!despawnsItself)
            co_return;
        // The routine is still running when its own row goes. The body continues as far as the
        // next wait, and that wait must never resume.
        Despawn();
        co_await NextFrame();
        ADD_FAILURE() << "a flip went on after its row was given back";
    }

    int Unwinds = 0;
};

struct Bench : Installer {
    using Installer::Installer;
    // A row from the template is destroyed when despawned, while one from the pool is kept for
    // reuse, and a flip has to survive both.
    Template<Row> Rows{*this, "cardTemplate"};
    Pool<Row> PooledRows{*this, "cardTemplate"};
    Pool<Component> Cards{*this, "cardTemplate"};
};

void AddScenes(SceneCatalogue& catalogue) {
    catalogue.Add<Bench>("Bench", "EngineTests/Workbench");
    // The second name gives the tests somewhere to go, since opening it ends the scene called
    // Bench.
    catalogue.Add<Bench>("Other", "EngineTests/Workbench");
}

/// What a round's end, or something else, does to a flip under way.
enum class Act { StopRound, DespawnCards, ReuseCards, DespawnRow, EndScene, ShowHidden };

struct Case {
    const char* Name;
    bool IsPooledRow;
    Seconds At; ///< 0.2 s into the flip it waits for time, 0.7 s into it for its predicate.
    std::vector<Act> Acts;
    bool Flips = false;
    bool DespawnsItself = false;
};

struct Lifetime : testing::Test {
    Lifetime() { driver.Open("Bench"); }
    Bench& Scene() const { return driver.InstallerAs<Bench>(); }

    Testing::Driver driver{AddScenes};
};

TEST_F(Lifetime, AFlipThatHoldsHandlesAcrossItsWaitsSurvivesItsRoundsEndInAnyOrder) {
    using enum Act;
    // Losing its cards alone lets a flip finish. At 0.2 s it first waits until 0.5 s, then its
    // predicate finds the card gone and it goes on. If the round, the row or the scene ends as
    // well, it must stop without finishing.
    const std::vector<Case> cases = {
        {"the round ends, then the cards go", false, 0.7s, {StopRound, DespawnCards}},
        {"the cards go, then the round ends", false, 0.7s, {DespawnCards, StopRound}},
        {"the cards go while it waits for time", false, 0.2s, {DespawnCards}, true},
        {"the cards are handed out again", false, 0.7s, {DespawnCards, ReuseCards}, true},
        {"the pool hands them out before the round ends", true, 0.7s, {DespawnCards, ReuseCards, StopRound}},
        {"its row goes back to its pool", true, 0.7s, {DespawnRow, ReuseCards}},
        {"its row is destroyed while it waits for time", false, 0.2s, {DespawnRow}},
        {"its row is destroyed, then the round ends", false, 0.7s, {DespawnRow, StopRound, DespawnCards}},
        {"the round ends, then its row is destroyed", false, 0.7s, {StopRound, DespawnRow}},
        {"the scene ends under it", false, 0.7s, {EndScene}},
        {"the round ends, then the scene", true, 0.2s, {StopRound, EndScene}},
        {"it flips", false, 0.7s, {ShowHidden}, true},
        {"it flips and gives back its pooled row", true, 0.7s, {ShowHidden}, true, true},
        {"it flips and destroys its row", false, 0.7s, {ShowHidden}, true, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        // Each case starts with a fresh scene, as the one before may have left the other scene
        // open.
        driver.Open("Bench");
        Bench& scene = Scene();
        const Handle<Row> row = test.IsPooledRow ? scene.PooledRows.Spawn(scene) : scene.Rows.Spawn(scene);
        const Handle<Component> shown = scene.Cards.Spawn(*row);
        const Handle<Component> hidden = scene.Cards.Spawn(*row);
        hidden->Hide();
        Trace trace;
        TaskGroup round;
        const Routine flip = round.Add(row->Flip(shown, hidden, &trace, test.DespawnsItself));
        driver.Pass(test.At);
        for (const Act act : test.Acts) {
            switch (act) {
            case StopRound: round.StopAll(); break;
            case DespawnCards:
                shown.Despawn();
                hidden.Despawn();
                break;
            case ReuseCards:
                scene.Cards.Spawn(scene);
                // One of the reused cards is hidden, so a flip that mistook it for its own card
                // would go on waiting and fail the test.
                scene.Cards.Spawn(scene)->Hide();
                break;
            case DespawnRow: row.Despawn(); break;
            case EndScene: driver.Open("Other"); break;
            case ShowHidden: hidden->Show(); break;
            }
        }
        // This is read before any more time passes. A flip that is still running may poll again,
        // but one that has ended must leave the count as it is.
        const bool isEnded = !flip.IsRunning();
        const int polls = trace.Polls;
        driver.Pass(1s);

        EXPECT_EQ(trace.Flipped, test.Flips ? 1 : 0);
        EXPECT_EQ(trace.Unwound, 1) << "its frame was destroyed once";
        if (isEnded && !test.Flips) {
            EXPECT_EQ(trace.Polls, polls) << "its predicate ran after it stopped";
        }
        EXPECT_FALSE(flip.IsRunning());
        // The handles must be empty even where the pool has already handed the same cards out
        // again.
        if (test.DespawnsItself || std::ranges::count(test.Acts, DespawnCards) > 0) {
            EXPECT_FALSE(shown) << "a handle outlived its view's spawn";
            EXPECT_FALSE(hidden);
        }
        // Nothing may stay scheduled on the clock, neither the flip nor a wait it had begun.
        EXPECT_EQ(driver.Clock.TaskCount(), 0U);
    }
}

} // namespace
} // namespace Nimbra
