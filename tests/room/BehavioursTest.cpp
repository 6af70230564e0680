/*
 * Tests the room's small scene behaviours against a clock that the test moves by hand. One scene
 * binds each behaviour to a named node, and the fixture opens it afresh for each test. A test
 * calls a behaviour or just lets time pass, then compares what the nodes show.
 */
#include "room/views/Announcers.h"
#include "room/views/PlayerTurnCountdown.h"
#include "room/views/ResultColors.h"
#include "room/views/SceneBehaviours.h"
#include "support/Driver.h"

namespace Nimbra {
namespace {

struct BehavioursScene : Installer {
    using Installer::Installer;

    PlayerTurnCountdown Ring{*this, "ring"};
    m_WinAmount Amount{*this, "amount"};
    m_JackpotWinner Ticker{*this, "ticker"};
    JackpotBlinkLerp Slider{*this, "slider", -100, 100, 100};
    UpdatePosition Follower{*this, "follower", Node(*this, "slider"), {10, 20}};
    RotateObject Tilted{*this, "tilted"};
    DestroyObjectOnCreate Aid{*this, "aid"};
    DragCard Card{*this, "card"};
};

class Behaviours : public testing::Test {
protected:
    BehavioursScene& Open() {
        App.Open("Behaviours");
        return App.InstallerAs<BehavioursScene>();
    }
    QColor RingColor() const { return Scene.Ring.Get("color").value<QColor>(); }

    Testing::Driver App{
        [](SceneCatalogue& scenes) { scenes.Add<BehavioursScene>("Behaviours", "RoomTests/BehavioursScene"); }};
    // Must stay below `App`: members are initialised in the order of their declaration, and `Open`
    // already uses the driver.
    BehavioursScene& Scene = Open();
};

TEST_F(Behaviours, TheRingTurnsRedAndThenBlinks) {
    Scene.Ring.Set("fill", 0.5);
    Scene.Ring.totalDuration = 20s;
    Scene.Ring.UpdateImageColor();
    EXPECT_NEAR(RingColor().redF(), 0.5, 0.01);

    App.Pass(5.2s);
    Scene.Ring.UpdateImageColor(); // Not restarted.
    EXPECT_EQ(RingColor().red(), 255);
    EXPECT_EQ(Scene.Ring.Get("state"), "Stop");
    App.Pass(1.8s);
    EXPECT_EQ(RingColor(), QColor(Qt::red));
    EXPECT_EQ(Scene.Ring.Get("state"), "Blink");

    Scene.Ring.StopCountdown();
    EXPECT_EQ(Scene.Ring.Get("state"), "Stop");
}

TEST_F(Behaviours, AnAmountShowsForAMomentEachTime) {
    Scene.Amount.ShowAmount(1500, true, false);
    EXPECT_EQ(App.Text("amount"), "- 1,500");
    EXPECT_EQ(Label(Scene, "amount").Color(), LoseColor);
    // The second amount comes 1 s after the first and still shows 1.4 s later, 2.4 s after the
    // first call. It is gone at 1.6 s, so each call starts the time again.
    App.Pass(1s);
    Scene.Amount.ShowAmount("2500.5"_m, false, true);
    App.Pass(1.4s);
    EXPECT_TRUE(App.Sees("+ 2,500.50"));
    App.Pass(0.2s);
    EXPECT_FALSE(App.IsShown("amount"));
}

TEST_F(Behaviours, TheTickerRetiresItsLinesOneByOne) {
    Scene.Ticker.Add(QString(20, 'x'));
    Scene.Ticker.Add("second");
    // The way is 451 + 360 = 811 units. At about 100 a second that takes 8.1 s, so the line still
    // counts at 8 s and is gone at 8.2 s.
    App.Pass(8s); // From x = 451 to -360.
    EXPECT_EQ(Scene.Ticker.Count(), 2);
    App.Pass(0.2s);
    EXPECT_EQ(Scene.Ticker.Count(), 1);
    App.UntilHidden("tickerBackground", 6s);
}

TEST_F(Behaviours, TheSmallMoversMoveByThemselves) {
    EXPECT_TRUE(Scene.Aid.IsEmpty());
    App.Pass(1s);
    EXPECT_NEAR(Scene.Slider.Position().X, 20, 4);
    // Compared exactly while the slider moves, so the follower must use the slider's position of
    // this frame, not of the one before.
    EXPECT_EQ(Scene.Follower.Position(), Scene.Slider.Position() + Point(10, 20));
    EXPECT_EQ(Scene.Tilted.Rotation(), 0);

    App.Drag("dragArea", {200, 100});
    EXPECT_EQ(Scene.Card.Position(), Point(0, -200));
    EXPECT_TRUE(DragCard::item.IsEmpty());
}

} // namespace
} // namespace Nimbra
