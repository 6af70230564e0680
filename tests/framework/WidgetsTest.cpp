/*
 * Exercises the framework's widgets in one shared scene, through the taps, typing and pointer
 * moves of the driver. The scene constructs every widget under test as a member, and the fixture
 * opens it anew for each test, so state set by one test does not reach the scene of another. Tests
 * act through App or straight on the widgets, then compare the widget's own value with what the
 * screen shows.
 */
#include "WidgetsFixture.h"
#include "framework/ui/ButtonSpriteSwapper.h"
#include "framework/ui/CellViews.h"
#include "framework/ui/LocalizedLabel.h"
#include "framework/ui/MessageDialog.h"
#include "framework/ui/NavigationDrawerExtend.h"
#include "framework/ui/SliderTextCompoundView.h"

namespace Nimbra {
namespace {

constexpr auto Off = "icons/close";
constexpr auto On = "icons/check";
constexpr auto Hover = "icons/eye";

// Members are constructed in the order written, so First, Second and Tab must stay ahead of the
// group and the followers that take them.
struct WidgetsScene : Installer {
    using Installer::Installer;

    SliderTextCompoundView Amount{*this, "amount"};
    MessageDialog Message{*this, "message"};
    LocalizedLabelExtra Keyed{*this, "keyed", {"^max"}};
    LocalizedLabel Unkeyed{*this, "unkeyed"};
    ToggleView First{*this, "switch0", "."};
    ToggleView Second{*this, "switch1", "."};
    RadioGroupToggleView Group{*this, {&First, &Second}};
    ToggleImageView FirstImage{First, "image", {Off, On}};
    ToggleImageHoverView SecondImage{Second, "image", ".", {Off, On}, Hover};
    MergedClient::ButtonSpriteSwapperNoNormal Overlay{*this, "switch2", Hover, On};
    ToggleView Tab{*this, "tab", "."};
    ToggleActiveObject Underline{Tab, "underline"};
    ToggleTextColorView TabTitle{Tab, {"title"}, Qt::gray, Qt::yellow};
    // One pair of sprites per language, each with the off sprite first. The last pair is the one
    // used under PT, where a toggle that is off shows Hover.
    ToogleImageViewTranslated TabImage{Tab, "image", {{{Off, On}, {}, {}, {}, {}, {Hover, Off}}}};
    Tarn::UI::NavigationDrawerExtend Menu{*this, "drawer"};
    Node CellContainer{*this, "cells"};
    Pool<> Cells{*this, "cellTemplate"};
};

class Widgets : public Testing::WidgetsFixture<WidgetsScene> {
protected:
    QString Sprite(const QString& toggle) const { return Picture(App.Find(toggle), "image").Sprite(); }

    // Checks model and field together, as either could be right while the other lags behind.
    void ExpectAmount(const Decimal& amount, const QString& text) {
        EXPECT_EQ(Scene.Amount.Model.Amount(), amount);
        EXPECT_EQ(App.Text("amountField"), text);
    }

    // App is a member of the base, so it already exists when this initialiser opens the scene.
    WidgetsScene& Scene = Open();
};

TEST_F(Widgets, SliderButtonsAndTextShowOneAmount) {
    Scene.Amount.Model.SetStep(1000);
    // The top is deliberately no multiple of the step: the slider's end must still reach
    // 20,000,003 exactly.
    Scene.Amount.Model.SetAmountRange(1000, 20'000'003);
    ExpectAmount(1000, "1,000");
    App.Slide("slider", 1);
    ExpectAmount(20'000'003, "20,000,003");
    // From 20,000,003 a step down lands on the multiple just below, 20,000,000, and not on
    // 19,999,003.
    App.Tap("buttonDecrease");
    ExpectAmount(20'000'000, "20,000,000");
    App.Slide("slider", 0.4);
    EXPECT_EQ(Scene.Amount.SliderValue.Get() % 1000, 0);

    // Typing changes the amount at once but leaves the text as typed, without commas. A new range
    // that still holds the amount must disturb neither.
    App.Type("amountField", "10000501");
    Scene.Amount.Model.SetAmountRange(1000, 20'000'002);
    ExpectAmount(10'000'501, "10000501");
    // The slider follows the typed amount: (10,000,501 - 1000) / (20,000,002 - 1000) is one half.
    EXPECT_NEAR(App.Find("slider").Get("value").toDouble(), 0.5, 0.001);
    // A step up ends on a multiple as well, though not on the nearest one: 10,000,501 becomes
    // 10,002,000 and not 10,001,000.
    App.Tap("buttonIncrease");
    ExpectAmount(10'002'000, "10,002,000");
}

TEST_F(Widgets, LeavingTheFieldMakesTheAmountWhatItShows) {
    Scene.Amount.Prefix = "R2 ";
    Scene.Amount.Model.SetDecimalMode(true);
    Scene.Amount.Model.SetAmountRange(10, 500);
    // Each case is the typed text, the amount it gives and the text shown afterwards. The prefix
    // may be left out, text without a number gives the minimum of 10 rather than the earlier 12.5,
    // and 9999 is cut to the maximum of 500.
    const std::tuple<QString, Decimal, QString> cases[] = {{"R2 12.5", "12.5"_m, "R2 12.50"},
                                                           {"x", 10, "R2 10.00"},
                                                           {"123", 123, "R2 123.00"},
                                                           {"9999", 500, "R2 500.00"}};
    for (const auto& [typed, amount, shown] : cases) {
        App.Type("amountField", typed);
        App.PressKey(Qt::Key_Return);
        ExpectAmount(amount, shown);
    }
}

TEST_F(Widgets, ARadioGroupKeepsAtMostOneToggleOn) {
    App.Tap("switch0");
    EXPECT_EQ(Sprite("switch0"), On);
    App.Tap("switch1");
    EXPECT_EQ(Sprite("switch0"), Off);
    // The pointer still rests on switch1 after the tap, so its hover sprite covers the On sprite.
    EXPECT_EQ(Sprite("switch1"), Hover);

    // A toggle that may not change ignores the tap, so the group has no reason to turn the other
    // one off. The tap also moves the pointer away from switch1, which now shows On.
    Scene.First.EnableToggle = false;
    App.Tap("switch0");
    EXPECT_EQ(Sprite("switch1"), On);
    // Tapping the toggle that is on turns it off, so the group may stand with none on.
    App.Tap("switch1");
    EXPECT_FALSE(Scene.First.Toggle.Get() || Scene.Second.Toggle.Get());
}

TEST_F(Widgets, FollowersShowTheToggleInTheLanguageOfItsLastChange) {
    // Gathers what three separate followers of Tab show, so that one comparison proves they
    // changed together.
    const auto look = [this] {
        return std::tuple(App.IsShown("underline"), Label(Scene.Tab, "title").Color(), Sprite("tab"));
    };
    EXPECT_EQ(look(), std::tuple(false, QColor(Qt::gray), QString(Off)));
    App.Tap("tab");
    EXPECT_EQ(look(), std::tuple(true, QColor(Qt::yellow), QString(On)));
    Localization::Instance().SetLanguage(Language::PT);
    // Turning off under PT picks Hover from that language's pair, where the first language gave
    // Off.
    App.Tap("tab");
    EXPECT_EQ(look(), std::tuple(false, QColor(Qt::gray), QString(Hover)));
}

TEST_F(Widgets, ATapBesideTheDrawerClosesItAndSaysSo) {
    QStringList heard;
    // Subscribed before Open, or the opening would go unheard.
    Scene.Menu.OnOpen.Subscribe(Scene, [&] { heard << "open"; });
    Scene.Menu.OnClose.Subscribe(Scene, [&] { heard << "close"; });
    Scene.Menu.Open();
    App.Pass(0.5s);
    EXPECT_TRUE(App.Sees("Menu"));
    App.Tap("drawerScrim");
    App.UntilHidden("drawerText", 1s);
    EXPECT_THAT(heard, testing::ElementsAre("open", "close"));
}

TEST_F(Widgets, ANewCellStandsAtTheOriginAndARecycledOneWhereItWas) {
    const auto cell = GetCellViewFromFactory(Scene.Cells, Scene.CellContainer);
    EXPECT_EQ(cell->Position(), Point());
    cell->SetPosition({0, -65});
    cell.Despawn();
    // The despawned cell comes back from the pool with its old position, so whoever takes a cell
    // must place it and not count on the origin.
    EXPECT_EQ(GetCellViewFromFactory(Scene.Cells, Scene.CellContainer)->Position(), Point(0, -65));
}

TEST_F(Widgets, AnOverlayFollowsThePointerWhileSwappingIsOn) {
    EXPECT_FALSE(App.IsShown("switch2/image"));
    App.Hover("switch2");
    EXPECT_TRUE(App.IsShown("switch2/image"));
    EXPECT_EQ(Sprite("switch2"), Hover);
    App.Drag("switch2", {200, 0});
    EXPECT_FALSE(App.IsShown("switch2/image"));

    // The pointer goes to another widget first, so that the next hover enters switch2 anew.
    App.Hover("switch0");
    App.Hover("switch2");
    EXPECT_EQ(Sprite("switch2"), Hover);
    Scene.Overlay.SetSwapEnabled(false);
    EXPECT_FALSE(App.IsShown("switch2/image"));
    App.Hover("switch0");
    // With swapping off, the pointer's leaving is not noted: this stays true although the pointer
    // is now on switch0.
    EXPECT_TRUE(Scene.Overlay.IsPointerInBound());
}

TEST_F(Widgets, LabelsTranslateFromTheirOriginalTexts) {
    EXPECT_EQ(App.Text("keyed"), "Bet: Max");
    Localization::Instance().SetLanguage(Language::PT);
    EXPECT_EQ(App.Text("keyed"), "Aposta: Máx.");
    EXPECT_EQ(App.Text("unkeyed"), "Translation missing for plain");

    // A text set from outside becomes the new original, so the next change of language translates
    // the key and not the earlier message.
    App.Find("unkeyed").Set("text", "^yes");
    Localization::Instance().SetLanguage(Language::ID);
    EXPECT_EQ(App.Text("unkeyed"), "Ya");
}

TEST_F(Widgets, OkRunsItsActionOnceAndTheActionMayShowTheNextMessage) {
    int actions = 0;
    Scene.Message.ShowMessage("<b>first</b>", [&] {
        ++actions;
        // Shown from within the first message's action, so closing the first must not take the
        // second down with it.
        Scene.Message.ShowMessage("second");
    });
    App.Tap("message/okButton");
    EXPECT_TRUE(App.Sees("second"));
    // The second message has no action of its own. Had the first one's been kept, this tap would
    // raise the count to 2 and show "second" again.
    App.Tap("message/okButton");
    EXPECT_FALSE(App.IsShown("message"));
    EXPECT_EQ(actions, 1);
}

} // namespace
} // namespace Nimbra
