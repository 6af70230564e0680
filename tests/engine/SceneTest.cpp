/*
 * Opens small test scenes through a driver that plays the person and the clock, and checks how
 * views, spawned copies, scene loads, widgets and drawing behave. AddScenes() gives the scenes,
 * the fixture opens the first, and the tests reach its parts through Bench(). The small views at
 * the top record lifecycle calls or provoke one behaviour, such as despawning in mid-flight.
 * Checks between driver calls see the state before the next frame. Later tests compare rendered
 * pixels, and one runs the real event loop to see whether a step comes before the draw.
 */
#include "engine/Engine.h"
#include "engine/scene/FramePump.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Drawer.h"
#include "engine/widgets/RecyclingList.h"
#include "engine/widgets/Sprites.h"
#include "support/Driver.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QQuickItem>
#include <QQuickWindow>

namespace Nimbra {
namespace {

using testing::ElementsAre;

class Card : public Component {
public:
    using Component::Component;

    // Despawning must end the routine at its next wait, so the failure below is reported if the
    // routine outlives its view. The second Despawn() shows that a view already gone may be told
    // to go again.
    Routine FlyAway() {
        co_await Move({0, 100}, 0.5s);
        Despawn();
        Despawn();
        co_await NextFrame();
        ADD_FAILURE() << "a despawned view's routine went on";
    }

    DragArea Grip{*this, "grip"};
};

/// Goes back to its pool when it is hidden in mid-flight.
class Spark : public Component {
public:
    using Component::Component;

private:
    // Runs while the views under a hidden ancestor are being told of it, so the group changes in
    // the middle of that round.
    void OnHidden() override { Despawn(); }
};

/// A view without child items that spawns elsewhere.
class Leaf : public Component {
public:
    using Component::Component;

    Template<> Sparks{*this, "sparkTemplate"};
};

class Seat : public Component {
public:
    using Component::Component;

    Routine NoteLater() {
        co_await Wait(1s);
        Steps << "later";
    }

    QStringList Steps;
    Label NameText{*this, "nameText"};
    Node Hand{*this, "hand"};

private:
    void OnWake() override { Steps << "wake"; }
    void OnStart() override { Steps << "start"; }
    void OnShown() override { Steps << "shown"; }
    void OnHidden() override { Steps << "hidden"; }
};

// Parts are looked up by item name while the members are constructed, so a wrong name already
// fails the load. InstallBindings() follows, before the seat wakes, which makes "construct" the
// first step noted.
struct Workbench : Installer {
    using Installer::Installer;
    void InstallBindings() override { TheSeat.Steps << "construct"; }

    Seat TheSeat{*this, "seat"};
    // Four members share this item as their model. A despawned copy from a template is gone, while
    // a pool keeps the view and hands it out again.
    Template<Card> Copies{*this, "cardTemplate"};
    Pool<Card> Cards{*this, "cardTemplate"};
    Pool<Spark> Sparks{*this, "cardTemplate"};
    Pool<Component> Holders{*this, "cardTemplate"};
    Template<Leaf> Leaves{*this, "leafTemplate"};
    Pool<Leaf> PooledLeaves{*this, "leafTemplate"};
    Button Go{*this, "button"};
    Toggle Switch{*this, "toggle"};
    Field Entry{*this, "field"};
    Slider Amount{*this, "slider"};
    RecyclingList<Component> List{*this, "list"};
    Drawer Menu{*this, "drawer"};
};

struct Mistaken : Installer {
    using Installer::Installer;
    Label Missing{*this, "seat/potText"};
};

void AddScenes(SceneCatalogue& catalogue) {
    catalogue.Add<Workbench>("First", "EngineTests/Workbench");
    catalogue.Add<Workbench>("Second", "EngineTests/Workbench");
    catalogue.Add<Mistaken>("Mistaken", "EngineTests/Workbench");
}

// The driver is a member, so it is ready before the constructor's body opens the scene. After a
// load, Bench() gives the new scene's installer, and references taken from the old one must not be
// used.
struct Scene : testing::Test {
    Scene() { driver.Open("First"); }
    Workbench& Bench() const { return driver.InstallerAs<Workbench>(); }
    IScenes& Scenes() const { return driver.GetPlatform().Scenes; }

    Testing::Driver driver{AddScenes};
};

// Hiding the bench ends the seat's waiting routine, so "later" is not noted, while the one-second
// tween still completes. IsShown() tells of the seat alone, and IsVisible() takes in its
// ancestors. On return OnShown() runs again but OnStart() does not.
TEST_F(Scene, HidingAnAncestorStopsRoutinesButNotTweens) {
    Seat& seat = Bench().TheSeat;
    seat.NoteLater();
    const Task tween = seat.Move({0, 0}, 1s);
    Bench().Hide();
    EXPECT_TRUE(seat.IsShown());
    EXPECT_FALSE(seat.IsVisible());
    Bench().Show();
    driver.Pass(2s);
    EXPECT_THAT(seat.Steps, ElementsAre("construct", "wake", "shown", "start", "hidden", "shown"));
    EXPECT_TRUE(tween.IsCompleted());
}

// World coordinates start at the middle of the screen. The hand is at (-320, 190) and the card is
// 40 right and 20 up from it, hence (-280, 210). The bench is centred on the same origin, so under
// it the local position has the same numbers.
TEST_F(Scene, PositionsAreCentredWithYUpAtAnyScreenSize) {
    driver.Resize({800, 360});
    const auto card = Bench().Copies.Spawn(Bench().TheSeat.Hand);
    card->SetPosition({40, 20});
    EXPECT_LT(Distance(card->WorldPosition(), {-280, 210}), 1e-6);
    card->SetParent(Bench(), Keep::WorldPosition);
    EXPECT_LT(Distance(card->Position(), {-280, 210}), 1e-6);

    // The way is 350 units long, as 280² + 210² = 350². That is less than 1000, so one step must
    // end on the target and not beyond it.
    const Task approach = card->Approach({0, 0}, 1000);
    driver.Step();
    EXPECT_TRUE(approach.IsCompleted()) << "a long frame must not overshoot";
}

// The flight takes half a second, so after one second the pool has the view back and hands out the
// same object next. The old handle must have no power over it: its Despawn() does nothing, and
// access through it throws.
TEST_F(Scene, AHandleStaysEmptyWhenThePoolHandsItsViewOutAgain) {
    const Handle<Card> first = Bench().Cards.Spawn(Bench());
    const Card* view = first.Get();
    first->FlyAway();
    driver.Pass(1s);
    EXPECT_EQ(Bench().Cards.Count(), 0);

    const Handle<Card> second = Bench().Cards.Spawn(Bench().TheSeat.Hand);
    first.Despawn();
    EXPECT_EQ(second.Get(), view);
    EXPECT_TRUE(second->IsVisible());
    EXPECT_THROW(first->Hide(), SceneError);
}

// Despawning the holder also despawns the card inside it and stops the card's tween, though merely
// hiding a view lets tweens run on. The holder then comes out of the pool without the card.
TEST_F(Scene, WhatWasSpawnedIntoAPooledViewDoesNotComeBackWithIt) {
    const auto holder = Bench().Holders.Spawn(Bench());
    const Handle<Card> card = Bench().Cards.Spawn(*holder);
    const Task tween = card->Move({0, 50}, 1s);
    holder.Despawn();
    EXPECT_FALSE(tween.IsRunning());

    Bench().Holders.Spawn(Bench());
    EXPECT_FALSE(card);
    EXPECT_EQ(Bench().Cards.Count(), 0);
}

TEST_F(Scene, WhatAViewSpawnedGoesWithItUnlessItsPoolKeepsIt) {
    const auto leaf = Bench().Leaves.Spawn(Bench());
    // The spark is placed under the bench, not the leaf, so it goes because the leaf spawned it.
    // Further down, the pooled leaf only returns to its pool, and its spark stays.
    const Handle<Component> spark = leaf->Sparks.Spawn(Bench());
    leaf.Despawn();
    EXPECT_FALSE(spark) << "a view with no child items still takes back what it spawned";

    const auto pooled = Bench().PooledLeaves.Spawn(Bench());
    const Handle<Component> kept = pooled->Sparks.Spawn(Bench());
    pooled.Despawn();
    EXPECT_TRUE(kept);
}

TEST_F(Scene, ViewsThatDespawnWhenHiddenDoNotKeepTheirSiblingsFromHearingOfIt) {
    for (int count = 0; count < 4; ++count)
        Bench().Sparks.Spawn(Bench().TheSeat.Hand);
    // Spawned after four sparks that take themselves out of the hand. The end of its flight shows
    // that the news of the hiding still got to it.
    const Handle<Card> card = Bench().Cards.Spawn(Bench().TheSeat.Hand);
    const Task flight = card->FlyAway();
    Bench().TheSeat.Hide();
    EXPECT_EQ(Bench().Sparks.Count(), 0);
    EXPECT_FALSE(flight.IsRunning());
}

TEST_F(Scene, AHandlerMayRemoveItsOwnNode) {
    const std::size_t components = driver.GetStage().ComponentCount();
    const Handle<Card> card = Bench().Copies.Spawn(Bench());
    const Node grip = card->Grip;
    // The handler removes the card that owns both the grip and this subscription. It touches only
    // handles that the test holds, which outlive the card and become empty.
    card->Grip.OnClick.Subscribe(*card, [&] {
        card.Despawn();
        EXPECT_TRUE(grip.IsEmpty());
    });
    driver.Tap("grip");
    EXPECT_FALSE(card);
    EXPECT_EQ(driver.GetStage().ComponentCount(), components);
}

// Loads wait for the end of the frame, so inside the handler the scene is still First.
// Load("Second") then wins over the background load asked for before it and the Load("Mistaken")
// after it.
TEST_F(Scene, TheFirstLoadWinsAtTheEndOfTheFrameAndALateReplyIsDropped) {
    driver.Http.GetText(Bench(), QUrl("http://portal.test/"), [](const auto&) { ADD_FAILURE() << "too late"; });
    Bench().TheSeat.NoteLater();
    Bench().Go.OnClick.Subscribe(Bench(), [&] {
        Scenes().LoadInBackground("Mistaken");
        Scenes().Load("Second");
        Scenes().Load("Mistaken");
        EXPECT_EQ(driver.SceneName(), "First");
    });
    driver.Tap("button");
    EXPECT_EQ(driver.SceneName(), "Second");
    driver.Http.Last().Reply("late");

    const Task background = Scenes().LoadInBackground("First");
    driver.Until([&] { return background.IsCompleted(); });
    // An additive load leaves the current scene and its name in place, so there is one button from
    // each scene.
    Scenes().LoadAdditive("Second");
    driver.Pass(2s);
    EXPECT_EQ(driver.SceneName(), "First");
    EXPECT_EQ(driver.FindAllVisible("button").size(), 2U);
}

// The load must not betray that the scene was made ahead of time: its texts follow the language
// chosen in between, and the seat's steps hold one "shown" and no "hidden".
TEST_F(Scene, APreparedSceneStaysOutOfSightAndLoadsAsOneMadeAtOnce) {
    const Point seat = Bench().TheSeat.WorldPosition();
    Scenes().Prepare("Second");
    driver.Step();
    Localization::Instance().SetLanguage(Language::ID); // While it is made, or after.
    driver.Pass(1s);
    EXPECT_EQ(driver.FindAllVisible("button").size(), 1U);
    EXPECT_EQ(driver.SceneName(), "First");

    Scenes().Load("Second");
    driver.Step();
    EXPECT_EQ(driver.SceneName(), "Second");
    EXPECT_EQ(driver.Text("nameText"), "Tutup");
    EXPECT_LT(Distance(Bench().TheSeat.WorldPosition(), seat), 1e-6);
    EXPECT_THAT(Bench().TheSeat.Steps, ElementsAre("construct", "wake", "shown", "start"));
    Localization::Instance().SetLanguage(Language::EN);

    // The next load ends a preparation, whatever it loads.
    Scenes().Prepare("First");
    Scenes().Prepare("Mistaken");
    driver.Step();
    Scenes().Load("First");
    driver.Pass(1s);
    EXPECT_EQ(driver.SceneName(), "First");
    EXPECT_EQ(driver.FindAllVisible("button").size(), 1U);
}

TEST_F(Scene, AMissingPartFailsTheLoadWithTheSceneAndTheName) {
    driver.AllowErrors();
    EXPECT_ANY_THROW(driver.Open("Mistaken"));
    EXPECT_TRUE(driver.Logged("Mistaken has nothing named \"seat/potText\""));
}

TEST_F(Scene, AnErrorInAClickHandlerIsLogged) {
    driver.AllowErrors();
    Bench().Go.OnClick.Subscribe(Bench(), [] { throw std::runtime_error("no such pot"); });
    driver.Tap("button");
    EXPECT_TRUE(driver.Logged("no such pot"));
}

// Once code has set a text, a change of language leaves it alone, and Text() gives its markup back
// as written.
TEST_F(Scene, ALabelFollowsTheLanguageUntilCodeWritesIt) {
    Localization::Instance().SetLanguage(Language::ID);
    EXPECT_EQ(driver.Text("nameText"), "Tutup");
    Bench().TheSeat.NameText.SetText("<b>Ann</b>");
    Localization::Instance().SetLanguage(Language::EN);
    EXPECT_EQ(driver.Text("nameText"), "<b>Ann</b>");
}

// Makes its own driver instead of using the fixture, because the driver has to go halfway through
// while the shared localization lives on.
TEST(Stage, ALanguageChosenAfterItIsGoneIsNotStoredInItsSettings) {
    Localization& localization = Localization::Instance();
    auto driver = std::make_unique<Testing::Driver>(AddScenes);
    localization.SetLanguage(Language::PT);
    EXPECT_EQ(driver->StoredSettings.Get("game_language"), "PT");
    driver.reset(); // Its settings go with it.
    localization.SetLanguage(Language::EN);
    EXPECT_EQ(localization.CurrentLanguage(), Language::EN);
}

TEST_F(Scene, ASliderIsExactAndCanBeSnappedFromItsOwnHandler) {
    Slider& slider = Bench().Amount;
    slider.SetRange(1000, 20'000'003);
    driver.Slide("slider", 1);
    // A float could not hold this: above 16,777,216 its steps are 2, and the number is odd.
    EXPECT_EQ(slider.Value().Get(), 20'000'003);

    // At 0.27 the value is 1000 + 0.27 × 19,999,003, about 5,400,731, which snaps to 5,000,000.
    // Snapping that again changes nothing, so the handler's own SetValue() comes to rest.
    slider.Value().Subscribe(Bench(), [&](const Decimal& value) { slider.SetValue(value - value % 1'000'000); });
    driver.Slide("slider", 0.27);
    EXPECT_EQ(slider.Value().Get(), 5'000'000);

    // With the upper bound below the lower one, the lower bound wins. The handler snaps 4000 to 0,
    // and the range still holds the value at 4000.
    slider.SetRange(4000, 3766);
    EXPECT_EQ(slider.Value().Get(), 4000);
}

// The tap on the button ends the edit first, so a click handler can already rely on the text.
// Return ends the second edit, and the tap on the toggle must not report "12" again.
TEST_F(Scene, EditingEndsOnceAndBeforeTheClickThatEndedIt) {
    QStringList heard;
    Bench().Entry.OnEndEdit.Subscribe(Bench(), [&](const QString& text) { heard << text; });
    Bench().Go.OnClick.Subscribe(Bench(), [&] { heard << "click"; });
    driver.Type("field", "a+é");
    driver.Tap("button");
    driver.Type("field", "12");
    driver.PressKey(Qt::Key_Return);
    driver.Tap("toggle");
    EXPECT_THAT(heard, ElementsAre("a+é", "click", "12"));
    EXPECT_TRUE(Bench().Switch.IsOn.Get());
}

// Had the drag counted as a click, the tap after it would bring the count to 2.
TEST_F(Scene, ADragFollowsThePointerAndIsNoClick) {
    const Handle<Card> card = Bench().Copies.Spawn(Bench());
    int clicks = 0;
    card->Grip.OnDrag.Subscribe(*card, [&](Point pointer) { card->SetWorldPosition(pointer); });
    card->Grip.OnClick.Subscribe(*card, [&] { ++clicks; });
    driver.Drag("grip", {120, 80});
    EXPECT_LT(Distance(card->Position(), {120, 80}), 1);
    driver.Tap("grip");
    EXPECT_EQ(clicks, 1);
}

TEST_F(Scene, ALongListHoldsOnlyTheRowsInView) {
    Bench().List.SetEntries(10'000, [](Component& row, int index) { row.Set("text", QString("Row %1").arg(index)); });
    driver.Drag("list", {0, 300});
    EXPECT_TRUE(driver.Sees("Row 14"));
    EXPECT_LE(Bench().List.RowCount(), 15);
}

// The open drawer is in the way of the button, so the driver throws instead of pressing what a
// person could not reach.
TEST_F(Scene, TheDriverRefusesATapThatAPersonCouldNotMake) {
    Bench().Menu.Open();
    driver.Pass(0.5s);
    EXPECT_ANY_THROW(driver.Tap("button"));
}

// Tinted, part-filled, scaled and round pictures and a toast may not go on asking for frames once
// drawn. The move at the end proves that the count does rise when something changes.
TEST_F(Scene, NothingIsDrawnWhileNothingChanges) {
    const Handle<Card> card = Bench().Copies.Spawn(Bench());
    Picture(card->Item()).SetTint(QColor(90, 90, 160));
    Picture(card->Item()).SetFill(0.8);
    card->SetScaleX(0.7);
    Picture(Bench().Copies.Spawn(Bench().TheSeat.Hand)->Item()).Set("round", true);
    driver.GetPlatform().Toast.Show("Timed out connecting to master!");
    driver.Screenshot("engine/workbench");

    EXPECT_EQ(driver.FramesDrawnDuring(0.5s), 0);
    card->Move({100, 0}, 0.5s);
    EXPECT_GT(driver.FramesDrawnDuring(0.5s), 0);
}

// The tinted and the round renderings are kept: each must come back in its own colour and shape, and a fade's colours
// must not stay behind.
TEST_F(Scene, ATintedPictureShowsTheTintThatItHasNow) {
    QImage squareAsFirstDrawn;
    for (const bool round : {false, true}) {
        SCOPED_TRACE(round ? "round" : "square");
        const Handle<Card> card = Bench().Copies.Spawn(Bench());
        const Picture picture(card->Item());
        picture.Set("round", round);
        const auto onScreen = [&] {
            driver.Step();
            const QQuickItem& item = *card->Item();
            return driver.Grab({1280, 720}, "tinted").copy(item.mapRectToScene(item.boundingRect()).toAlignedRect());
        };
        const QImage plain = onScreen();
        picture.SetTint(QColor(90, 90, 160));
        const QImage blue = onScreen();
        picture.SetTint(QColor(160, 90, 90));
        const QImage red = onScreen();
        EXPECT_NE(blue, plain);
        EXPECT_NE(red, blue);
        if (round)
            EXPECT_NE(plain, squareAsFirstDrawn) << "cut round";
        else
            squareAsFirstDrawn = plain;

        card->Hide();
        driver.Step();
        card->Show();
        picture.SetTint(QColor(90, 90, 160));
        EXPECT_EQ(onScreen(), blue) << "shown again in the first tint";
        const qsizetype keptBefore = Detail::Sprites::Shared().KeptBytes();
        for (int alpha = 250; alpha > 0; alpha -= 10) {
            picture.SetTint(QColor(160, 90, 90, alpha));
            onScreen();
        }
        // At four bytes a pixel, 25 pictures of 100 x 140 take 1,400,000 bytes, more than the
        // 1,048,576 of one budget, so keeping all of them would fail here.
        EXPECT_LE(Detail::Sprites::Shared().KeptBytes() - keptBefore, qsizetype{round ? 2 : 1} << 20)
            << "a fade's 25 colours of a 100 x 140 picture fill only a budget of a megabyte, tinted and round each";
        picture.SetTint(QColor(160, 90, 90));
        EXPECT_EQ(onScreen(), red) << "after a fade";
        picture.SetTint(Qt::white);
        EXPECT_EQ(onScreen(), plain);
        // The round card of the next turn comes up in the same place, and this one would show
        // behind its cut corners.
        card->Hide();
    }
}

// A dimming card is tinted grey in one pass of its own: it must give to the byte what the painter gives, at every
// alpha and every colour under it, so that a dimmed card looks as it did. The odd width takes in the painter's last,
// unaligned pixels of a line.
TEST(Tint, AGreyGivesWhatThePainterGivesToTheByte) {
    QImage every(259, 256, QImage::Format_ARGB32_Premultiplied);
    for (int alpha = 0; alpha < every.height(); ++alpha) {
        for (int x = 0; x < every.width(); ++x) {
            // A premultiplied colour may not exceed its alpha, hence the remainders by alpha + 1.
            // At alpha 3 and x 5 the pixel gets red 1, green 2 and blue 7 % 4 = 3.
            const int value = x % (alpha + 1);
            every.setPixel(x, alpha, qRgba(value, alpha - value, (value * 7) % (alpha + 1), alpha));
        }
    }
    for (const int level : {0, 1, 76, 77, 128, 200, 254, 255}) {
        const QColor grey(level, level, level);
        const QImage quick = Detail::Tinted(every, grey);
        const QImage painted = Detail::Multiplied(every, grey);
        ASSERT_EQ(quick.format(), painted.format());
        for (int alpha = 0; alpha < every.height(); ++alpha) {
            for (int x = 0; x < every.width(); ++x)
                ASSERT_EQ(quick.pixel(x, alpha), painted.pixel(x, alpha))
                    << "grey " << level << ", alpha " << alpha << ", at " << x;
        }
    }
}

/// Runs the event loop in real time until the condition holds, and says whether it did.
bool RunUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    const QDeadlineTimer deadline(limit);
    while (!condition() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // Asked once more, since the last round of events may have met the condition just as the time
    // ran out.
    return condition();
}

// As a message that comes just after the frame's step: the frame must still show what it changes.
TEST_F(Scene, AStepAskedForAfterTheFramesStepIsTakenBeforeTheFrameIsDrawn) {
    QQuickWindow& window = driver.GetStage().GetWindow().Native();
    driver.SetDrawing(true);
    const FramePump pump(driver.Clock, driver.GetStage().GetWindow());
    RunUntil([] { return false; }, 100ms);

    bool isChanged = false;
    bool hasStepped = false;
    std::optional<bool> hadSteppedAtFrame;
    Scope scope;
    // The first frame end queues the change, and the next one notes that another step has been
    // taken since.
    driver.Clock.OnFrameEnd.Subscribe(scope, [&] {
        if (isChanged) {
            hasStepped = true;
            return;
        }
        isChanged = true;
        // Being queued, the change runs when control is back in the event loop, after the current
        // step is over.
        QMetaObject::invokeMethod(
            &window,
            [&] {
                Bench().TheSeat.NameText.SetText(u"Changed after the step"_qs);
                driver.Clock.RequestStep();
            },
            Qt::QueuedConnection);
    });
    const QObject context;
    // Notes at the first frame after the change was queued whether the extra step had come by
    // then. The optional stays empty until such a frame is seen.
    QObject::connect(&window, &QQuickWindow::beforeSynchronizing, &context, [&] {
        if (isChanged && !hadSteppedAtFrame)
            hadSteppedAtFrame = hasStepped;
    });

    ASSERT_TRUE(RunUntil([&] { return hadSteppedAtFrame.has_value(); }, 1000ms));
    EXPECT_TRUE(*hadSteppedAtFrame);
}

} // namespace
} // namespace Nimbra
