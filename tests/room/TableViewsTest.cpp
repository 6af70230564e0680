/*
 * Tests slider rounding, the splitting of a pot into chips, the room's sounds, and the animations
 * of a round. The first three need no scene: they compare tables of values or raise the room's
 * events against a fake audio output. The animation tests open a scene, pass time by hand and
 * count how often each returned task completes. Resetting the round's module plays the part of a
 * round's end, which stops moves and darkening but must leave chat and emoji alone.
 */
#include "room/animation/AnimatedViews.h"
#include "room/animation/SceneStatic.h"
#include "room/client/SliderClamping.h"
#include "room/controls/Sounds.h"
#include "room/views/ChatViews.h"
#include "room/views/MoneyViews.h"
#include "support/Driver.h"
#include "support/FakeAudio.h"

namespace Nimbra {
namespace {

using namespace Room::Client;

TEST(SliderClamping, RoundsUpToTheStepAndStepsWithinTheBounds) {
    using enum SliderClamping::Amount;
    struct Case {
        SliderClamping::Amount Step;
        std::int64_t Value;
        std::int64_t Clamped;
    };
    // Multiples of the step stay as they are and values between go up, so 1001 by 1000 gives 2000.
    // Negative values end at 0, even -1500, which rounding up alone would take to -1000. The last
    // value does not fit a signed 32-bit integer, so the sum must be done in 64 bits.
    for (const Case& c : std::vector<Case>{{_1000, 0, 0},
                                           {_1000, 1, 1000},
                                           {_1000, 1000, 1000},
                                           {_1000, 1001, 2000},
                                           {_1000, -1, 0},
                                           {_1000, -1500, 0},
                                           {_10, 5, 10},
                                           {_10, 10, 10},
                                           {_5000, 5001, 10'000},
                                           {_50000, 4'000'000'001, 4'000'050'000}})
        EXPECT_EQ(SliderClamping(c.Step).Clamp(c.Value), c.Clamped)
            << c.Value << " by " << static_cast<std::int64_t>(c.Step);

    const SliderClamping tens(_10);
    // The second argument is the upper bound here and the lower bound for `Decrease`. 995 + 10 =
    // 1005 would pass 1000, and 1005 - 10 = 995 would fall below it, so both stop at 1000.
    EXPECT_EQ(tens.Increase(995, 1000), 1000);
    EXPECT_EQ(tens.Increase(1000, 1000), 1000);
    EXPECT_EQ(tens.Decrease(1005, 1000), 1000);
    EXPECT_EQ(tens.Decrease(1000, 1000), 1000);
    // Adding 10 to a value 3 below the maximum would overflow a signed integer, which is
    // undefined, so the bound has to be checked without forming that sum.
    EXPECT_EQ(tens.Increase(std::numeric_limits<std::int64_t>::max() - 3, std::numeric_limits<std::int64_t>::max()),
              std::numeric_limits<std::int64_t>::max());
}

TEST(PotView, SplitsTheAmountIntoAtMostFifteenChips) {
    constexpr int K = 1000;
    // The largest chips come first, and a rest smaller than the smallest chip still earns one: 999
    // gives one K and 1000.50 gives two. 187'000 splits into 100 + 50 + 3 * 10 + 5 + 2 * 1
    // thousands. 1'550'000 would need a sixteenth chip for its last 50'000, which is dropped. The
    // last amount, 2^40, is too large for a 32-bit integer.
    const std::vector<std::pair<Decimal, std::vector<int>>> cases{
        {0, {}},
        {999, {K}},
        {"1000.50"_m, {K, K}},
        {187'000, {100 * K, 50 * K, 10 * K, 10 * K, 10 * K, 5 * K, K, K}},
        {1'700'000, std::vector<int>(15, 100 * K)},
        {1'550'000, std::vector<int>(15, 100 * K)},
        {Decimal(std::int64_t{1} << 40), std::vector<int>(15, 100 * K)},
    };
    for (const auto& [amount, chips] : cases)
        EXPECT_EQ(PotView::ChipsFor(amount), chips) << amount.ToString().toStdString();
}

TEST(SoundPlayer, PlaysByCodeOverlapsAndMutingStopsEverything) {
    Testing::FakeAudio audio;
    IRoomMessageHandler room;
    SoundPlayer sounds(audio);
    sounds.Construct(room);

    room.PlaySound.Raise(SoundCode::Check);
    room.PlaySound.Raise(static_cast<SoundCode>(264 & 0xff)); // The low byte of a server's 264.
    room.PlaySound.Raise(static_cast<SoundCode>(9));
    room.GameStart.Raise();
    // Four events leave three sounds, so one of them plays nothing, and the sounds that do play
    // overlap instead of cutting each other off.
    EXPECT_EQ(audio.Playing(), (QStringList{"check", "jackpot", "shuffle"}));

    sounds.Mute();
    EXPECT_TRUE(audio.Playing().isEmpty());
    room.GameStart.Raise();
    sounds.Unmute();
    EXPECT_TRUE(audio.Playing().isEmpty()) << "unmuting brings nothing back";
    // Still the three from before: the game start raised while muted was dropped, neither played
    // silently nor kept for later.
    EXPECT_EQ(audio.Played.size(), 3);
    room.PlaySound.Raise(SoundCode::Fold);
    EXPECT_EQ(audio.Playing(), QStringList{"fold"});
}

struct AnimatedScene : Installer {
    using Installer::Installer;

    FadeView Fader{*this, "fader"};
    MoveView Mover{*this, "mover"};
    Component Darkened{*this, "darkener"};
    DarkenViewMultipleTarget NothingToDarken{Darkened, {}};
    ChatView Chat{*this, "chatBubble"};
    EmojiView Emoji{*this, "emoji"};
};

/// The round's animations, with a round end at hand.
class RoundAnimations : public testing::Test {
protected:
    AnimatedScene& Open() {
        App.Open("Animated");
        return App.InstallerAs<AnimatedScene>();
    }
    /// Counts the completions of `task`.
    int& Watch(const Task& task) {
        int& count = _completions.emplace_back(0);
        task.Then(_watcher, [&count] { ++count; });
        return count;
    }

    Testing::Driver App{
        [](SceneCatalogue& scenes) { scenes.Add<AnimatedScene>("Animated", "RoomTests/BehavioursScene"); }};
    // Declared after `App`, which `Open` needs when this reference is initialised.
    AnimatedScene& Scene = Open();
    ResetModule Round;
    SceneStatic Statics{Round, Node()};

private:
    Scope _watcher;
    // A deque, because adding at its end leaves references to earlier elements valid. `Watch`
    // hands out such references, and a vector could move the counts when a test watches a second
    // task.
    std::deque<int> _completions;
};

TEST_F(RoundAnimations, AFadeThatIsReplacedNeverCompletes) {
    int& fadeOut = Watch(Scene.Fader.FadeOut(0.5s));
    App.Pass(0.2s);
    EXPECT_GT(Scene.Fader.Alpha(), 0);
    EXPECT_LT(Scene.Fader.Alpha(), 1);

    int& fadeIn = Watch(Scene.Fader.FadeIn(0.5s));
    // The new fade begins from 0 at once, not from the alpha that the old one had reached.
    EXPECT_EQ(Scene.Fader.Alpha(), 0);
    App.Pass(0.55s);
    EXPECT_EQ(Scene.Fader.Alpha(), 1);
    // By now 0.75 s have passed since the fade-out began, more than its 0.5 s, so a count of 0
    // means that it was dropped and is not merely late.
    EXPECT_EQ(fadeOut, 0);
    EXPECT_EQ(fadeIn, 1);
}

TEST_F(RoundAnimations, ADelayedMoveCompletesAfterItsWaitUnlessItIsKilled) {
    const Point from{-100, 0};
    const Point to{100, 50};
    // The move ends at 0.5 s and the task 0.25 s later, at 0.75 s. So at 0.6 s the node has
    // arrived but the task is open, and at 0.8 s it has completed.
    int& delayed = Watch(Scene.Mover.MoveWithCallbackDelay(from, to, 0.5s, 0.25s));
    App.Pass(0.6s);
    EXPECT_EQ(Scene.Mover.WorldPosition(), to);
    EXPECT_EQ(delayed, 0);
    App.Pass(0.2s);
    EXPECT_EQ(delayed, 1);

    int& undelayed = Watch(Scene.Mover.MoveWithCallbackDelay(from, to, 0.5s, 0s));
    App.Pass(0.55s);
    EXPECT_EQ(undelayed, 1);

    int& killed = Watch(Scene.Mover.MoveWithCallbackDelay(from, to, 0.5s, 0.25s));
    // At 0.6 s the move itself is over and the wait alone is left, so this checks that killing the
    // tween cancels the wait too.
    App.Pass(0.6s);
    Scene.Mover.KillCurrentMoveTween();
    App.Pass(1s);
    EXPECT_EQ(Scene.Mover.WorldPosition(), to);
    EXPECT_EQ(killed, 0);
}

TEST_F(RoundAnimations, TheRoundsEndStopsWhatRunsAndNothingAfterIt) {
    int& stopped = Watch(Scene.Mover.Move({-100, 0}, {100, 0}, 1s));
    int& darkening = Watch(Scene.NothingToDarken.Darken(1s));
    App.Pass(0.5s);
    const Point halfway = Scene.Mover.WorldPosition();
    EXPECT_GT(halfway.X, -100);
    EXPECT_LT(halfway.X, 100);

    Round.DoReset();
    App.Pass(1s);
    EXPECT_EQ(Scene.Mover.WorldPosition(), halfway) << "stopped where it was";
    EXPECT_EQ(stopped, 0);
    EXPECT_EQ(darkening, 0);

    // The reset must act on what was running then and leave no lasting stop: this move gets 0.3 +
    // 0.75 = 1.05 s and completes normally.
    int& next = Watch(Scene.Mover.Move({-100, 0}, {100, 0}, 1s));
    int& emptyDarkening = Watch(Scene.NothingToDarken.Darken(0.25s));
    App.Pass(0.3s);
    EXPECT_EQ(emptyDarkening, 1) << "with no pictures it still completes after its time";
    App.Pass(0.75s);
    EXPECT_EQ(next, 1);
    EXPECT_EQ(Scene.Mover.WorldPosition(), Point(100, 0));
}

TEST_F(RoundAnimations, ChatAndEmojiKeepTheirOwnTimeWhateverTheRoundDoes) {
    const Node bubble(Scene, "chatBubble");
    Scene.Chat.Show("first");
    App.Pass(3s);
    Scene.Chat.Show("second");
    EXPECT_EQ(App.Text("chatBubble"), "second");
    // That is 7.9 s after the first message, whose own five seconds would have run out, so the
    // second must have restarted the time.
    App.Pass(4.9s);
    EXPECT_EQ(bubble.Alpha(), 1) << "held five seconds from the second message";
    Round.DoReset();
    App.Pass(0.7s);
    EXPECT_EQ(bubble.Alpha(), 0);

    const Node emoji(Scene, "emoji");
    Scene.Emoji.Show(EmojiLoader::LoadEmoji(1));
    App.Pass(0.3s);
    EXPECT_EQ(emoji.Alpha(), 1);
    Round.DoReset();
    // With the 0.3 s before the reset this makes 4.3 s, just inside the fade that starts at 4.25
    // s. Had the reset restarted or stopped the emoji, the alpha would not lie between 0 and 1.
    App.Pass(4s);
    EXPECT_LT(emoji.Alpha(), 1) << "fading out from 4.25 s";
    EXPECT_GT(emoji.Alpha(), 0);
    App.Pass(0.8s);
    EXPECT_EQ(emoji.Alpha(), 0);

    Scene.Emoji.Show(EmojiLoader::LoadEmoji(1));
    App.Pass(0.3s);
    Scene.Emoji.Show({});
    EXPECT_EQ(emoji.Alpha(), 0) << "no frames only clears";
    EXPECT_TRUE(EmojiLoader::LoadEmoji(26).isEmpty());
}

} // namespace
} // namespace Nimbra
