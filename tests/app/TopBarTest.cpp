#include "engine/platform/Localization.h"
#include "engine/scene/Stage.h"
#include "lobby/Games.h"
#include "player/AutoPlayer.h"
#include "support/ItemSearch.h"
#include "support/LayoutCheck.h"
#include "support/LayoutItems.h"

#include <QDir>
#include <QFileInfo>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <set>

namespace Nimbra::Testing {
namespace {

using Layout::IsA;
using Layout::IsSameOrAncestor;

/// The kinds of thing that the top bar holds, in the order in which they stand from its left end.
enum class Thing { WayOut, Tool, Jackpot, Details, TopUp, Money, Sound };

std::string NameOf(Thing part) {
    static const std::map<Thing, std::string> names{{Thing::WayOut, "the way out"},  {Thing::Tool, "a round tool"},
                                                    {Thing::Jackpot, "the jackpot"}, {Thing::Details, "the details"},
                                                    {Thing::TopUp, "the top-up"},    {Thing::Money, "the money"},
                                                    {Thing::Sound, "the sound"}};
    return names.at(part);
}

/// What each kind is in the scene, if the item is one.
std::optional<Thing> ThingOf(const QQuickItem& item) {
    const QString name = item.objectName();
    if (IsA(item, "ExitPill"))
        return Thing::WayOut;
    if (name == "menuButton" || name == "tutorialButton" || name == "designButton")
        return IsA(item, "IconButton") ? std::optional(Thing::Tool) : std::nullopt;
    if (IsA(item, "JackpotPill") || name == "prizeButton")
        return Thing::Jackpot;
    if (name == "profileButton" || name == "accountButton" || name == "ownDetails")
        return Thing::Details;
    if (name == "topUpButton")
        return Thing::TopUp;
    if (IsA(item, "BalancePill"))
        return Thing::Money;
    if (name == "muteButton" || name == "unmuteButton")
        return Thing::Sound;
    return std::nullopt;
}

/// The size of each kind, and where each of the right group's ends: every place keeps its width whether what it holds
/// shows or not, so that each thing stands where it stands at every other table.
const std::map<Thing, QSizeF> Sizes{{Thing::WayOut, {170, 60}}, {Thing::Tool, {60, 60}},  {Thing::Jackpot, {190, 60}},
                                    {Thing::Details, {60, 60}}, {Thing::TopUp, {60, 60}}, {Thing::Money, {220, 60}},
                                    {Thing::Sound, {60, 60}}};
const std::map<Thing, double> RightEnds{
    {Thing::Jackpot, 836}, {Thing::Details, 904}, {Thing::TopUp, 972}, {Thing::Money, 1200}, {Thing::Sound, 1268}};
constexpr double Gap = 8;
// What mapping through the canvas's scale may leave of a difference between two equal places.
constexpr double Hair = 0.01;

/// Where the item lies on the canvas, in the canvas's units at every shape of screen.
QRectF Box(const AppDriver& app, const QQuickItem& item) {
    const QQuickItem& canvas = *app.GetStage().GetWindow().Canvas().Item();
    return canvas.mapRectFromItem(&item, QRectF(0, 0, item.width(), item.height()));
}

/// One thing of the top bar: its kind, its box on the canvas and its objectName.
struct BarThing {
    Thing Kind;
    QRectF Box;
    QString Name;
    QQuickItem* Item = nullptr;
};

/// The top bar's things on the canvas, from its left end; the top-up, which comes and goes, in its place whether it
/// shows now or not.
std::vector<BarThing> ReadTopBar(AppDriver& app) {
    QQuickItem& bar = *app.Find("topBar").Item();
    std::vector<BarThing> things;
    for (QQuickItem* item : Descendants(bar)) {
        const std::optional<Thing> part = ThingOf(*item);
        if (!part || !(CanBeSeen(*item) || *part == Thing::TopUp))
            continue;
        things.push_back({*part, Box(app, *item), item->objectName(), item});
    }
    // Big Two lays its jackpot over the bar's place for it, above the felt's things.
    for (QQuickItem* item : Descendants(*app.GetStage().GetWindow().Canvas().Item())) {
        if (IsA(*item, "JackpotPill") && CanBeSeen(*item) && !IsSameOrAncestor(bar, *item))
            things.push_back({Thing::Jackpot, Box(app, *item), item->objectName(), item});
    }
    // The card rooms' account keeps its own button in the place for the details, outside the bar's money pill.
    for (const Node& button : app.FindAllVisible("accountButton"))
        things.push_back({Thing::Details, Box(app, *button.Item()), button.Item()->objectName(), button.Item()});
    // Stable, so that of a control and the pill that draws it the control comes first.
    std::ranges::stable_sort(things, {}, [](const BarThing& thing) { return thing.Box.x(); });
    const auto same = [](const BarThing& a, const BarThing& b) { return a.Box == b.Box && a.Kind == b.Kind; };
    things.erase(std::ranges::unique(things, same).begin(), things.end());
    return things;
}

/// Which tables show a jackpot, or a button of its shape that lists the prizes, and the round tools of each family.
const std::set<GameType> WithAJackpot{GameType::Poker,
                                      GameType::PrivatePoker,
                                      GameType::BandarSakong,
                                      GameType::BigTwo,
                                      GameType::DominoPlayer,
                                      GameType::DominoDealer,
                                      GameType::Ceme,
                                      GameType::CemeAdu,
                                      GameType::ThreeCardPokerPlayer,
                                      GameType::ThreeCardPokerDealer};

/// The round tools of every table: the tutorial and the designs open from its menu.
const QStringList Tools{"menuButton"};

/// The screen's top, in the canvas's units: above the canvas on a taller screen, where the bar keeps to it.
double ScreenTop(AppDriver& app) {
    QQuickItem& canvas = *app.GetStage().GetWindow().Canvas().Item();
    return canvas.mapRectFromScene(QRectF(QPointF(), canvas.window()->size())).top();
}

void ExpectOneTopBar(AppDriver& app, GameType game, const std::string& size) {
    const std::vector<BarThing> things = ReadTopBar(app);
    const double top = ScreenTop(app) + 8;
    std::string order;
    QStringList tools;
    for (const BarThing& thing : things) {
        order += NameOf(thing.Kind) + ", ";
        if (thing.Kind == Thing::Tool)
            tools.append(thing.Name);
    }
    SCOPED_TRACE("the top bar, from the left: " + order + size);
    // One order: the way out, the round tools, then the right group as the table has it.
    EXPECT_TRUE(std::ranges::is_sorted(things, {}, &BarThing::Kind));
    EXPECT_EQ(tools.join(", ").toStdString(), Tools.join(", ").toStdString());
    std::set<Thing> shown;
    for (const BarThing& thing : things)
        shown.insert(thing.Kind);
    for (const Thing part : {Thing::WayOut, Thing::Details, Thing::TopUp, Thing::Money, Thing::Sound})
        EXPECT_TRUE(shown.contains(part)) << NameOf(part) << " is missing";
    EXPECT_EQ(shown.contains(Thing::Jackpot), WithAJackpot.contains(game)) << "the jackpot";
    // One height and one size of each kind; the left part from 12, each 8 after the one before it; each of the right
    // group at its place, the last 12 from the canvas's right edge.
    double next = 12;
    for (const BarThing& thing : things) {
        SCOPED_TRACE(NameOf(thing.Kind) + " " + thing.Name.toStdString());
        EXPECT_NEAR(thing.Box.top(), top, Hair);
        EXPECT_NEAR(thing.Box.width(), Sizes.at(thing.Kind).width(), Hair);
        EXPECT_NEAR(thing.Box.height(), Sizes.at(thing.Kind).height(), Hair);
        if (const auto end = RightEnds.find(thing.Kind); end != RightEnds.end()) {
            EXPECT_NEAR(thing.Box.right(), end->second, Hair);
        } else {
            EXPECT_NEAR(thing.Box.left(), next, Hair);
            next = thing.Box.right() + Gap;
        }
    }
    for (std::size_t index = 1; index < things.size(); ++index) {
        EXPECT_GE(things[index].Box.left() - things[index - 1].Box.right(), Gap - Hair)
            << NameOf(things[index].Kind) << " stands on " << NameOf(things[index - 1].Kind);
    }
}

/// What can be seen of a pill: each picture and each text that is not empty, from the pill's top left corner.
struct PillPart {
    QRectF Box;
    QString Picture;
    QString Text;
    QFont Font;
    QColor Colour;
};

std::vector<PillPart> PartsOf(const AppDriver& app, QQuickItem& pill) {
    std::vector<PillPart> parts;
    const QPointF origin = Box(app, pill).topLeft();
    for (QQuickItem* item : Descendants(pill)) {
        if (!CanBeSeen(*item))
            continue;
        PillPart part{Box(app, *item).translated(-origin), {}, {}, {}, {}};
        if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty()) {
            part.Text = item->property("text").toString();
            part.Font = item->property("font").value<QFont>();
            part.Colour = item->property("color").value<QColor>();
        } else if (!item->property("name").toString().isEmpty() && !IsA(*item, "Caption"))
            part.Picture = item->property("name").toString();
        else
            continue;
        parts.push_back(part);
    }
    return parts;
}

/// The item itself, or the first that it holds, that is of the QML type.
QQuickItem* FirstOfType(QQuickItem& item, const char* type) {
    if (IsA(item, type))
        return &item;
    const std::vector<QQuickItem*> inside = Descendants(item);
    const auto found = std::ranges::find_if(inside, [type](const QQuickItem* inner) { return IsA(*inner, type); });
    return found == inside.end() ? nullptr : *found;
}

/// The pill's rim and fill: one look for each kind of pill.
void ExpectPill(const QQuickItem& pill, const QColor& rim) {
    const QObject* border = pill.property("border").value<QObject*>();
    ASSERT_NE(border, nullptr);
    EXPECT_EQ(border->property("color").value<QColor>(), rim);
    EXPECT_EQ(border->property("width").toReal(), 2);
    EXPECT_EQ(pill.property("color").value<QColor>(), QColor("#0b111a")) << "the sunken surface";
    EXPECT_EQ(pill.property("radius").toReal(), pill.height() / 2);
}

/// The jackpot is one control at every table that has one, drawn as the jackpot's pill: the gold rim, the trophy in
/// one place, the jackpot's name in one type and place in the player's language, and under it the amount in gold, or
/// at the banker tables, whose list names none, the fold mark in the amount's place.
void ExpectOneJackpotLook(const AppDriver& app, QQuickItem& control) {
    QQuickItem* pill = FirstOfType(control, "JackpotPill");
    ASSERT_NE(pill, nullptr) << "the jackpot is drawn as the jackpot's pill";
    EXPECT_EQ(Box(app, *pill), Box(app, control)) << "the pill fills its control";
    ExpectPill(*pill, QColor("#ebc46c"));
    const QRectF figure(52, 28, 122, 31);
    int trophies = 0;
    int headings = 0;
    int figures = 0;
    for (const PillPart& part : PartsOf(app, control)) {
        SCOPED_TRACE((part.Picture + part.Text).toStdString());
        if (part.Picture == "icons/trophy") {
            ++trophies;
            EXPECT_EQ(part.Box, QRectF(12, 12, 36, 36));
        } else if (part.Text == Tr("^jackpot")) {
            ++headings;
            EXPECT_EQ(part.Box, QRectF(52, 3, 122, 32));
            EXPECT_EQ(part.Font.pixelSize(), 20);
            EXPECT_FALSE(part.Font.bold());
        } else if (!part.Text.isEmpty()) {
            ++figures;
            EXPECT_EQ(part.Box, figure) << "the amount";
            EXPECT_TRUE(part.Text.contains(QRegularExpression("^[0-9][0-9,.]*$"))) << "the amount";
            EXPECT_EQ(part.Font.pixelSize(), 24);
            EXPECT_TRUE(part.Font.bold());
            EXPECT_EQ(part.Colour, QColor("#ebc46c"));
        } else if (part.Picture.startsWith("prize/")) {
            ++figures;
            EXPECT_NEAR(part.Box.center().x(), figure.center().x(), Hair) << "the fold mark";
            EXPECT_NEAR(part.Box.center().y(), figure.center().y(), Hair) << "the fold mark";
            EXPECT_EQ(part.Box.size(), QSizeF(32, 32)) << "the fold mark";
        } else {
            ADD_FAILURE() << "the jackpot's pill holds something of its own";
        }
    }
    EXPECT_EQ(trophies, 1);
    EXPECT_EQ(headings, 1) << "the jackpot's name, in the player's language";
    EXPECT_EQ(figures, 1) << "the amount or the fold mark";
}

/// The player's money is one pill at every table: the grey rim, a coin in one place, then the amount alone, in gold,
/// in one type, over the rest of the pill; no name stands in it at any table.
void ExpectOneBalanceLook(const AppDriver& app, QQuickItem& pill) {
    ASSERT_TRUE(IsA(pill, "BalancePill"));
    ExpectPill(pill, QColor("#35455c"));
    const std::vector<PillPart> parts = PartsOf(app, pill);
    ASSERT_EQ(parts.size(), 2u) << "the coin and the amount";
    EXPECT_TRUE(parts[0].Picture.startsWith("chips/")) << parts[0].Picture.toStdString();
    EXPECT_EQ(parts[0].Box, QRectF(8, 8, 44, 44));
    EXPECT_EQ(parts[1].Box, QRectF(60, 0, 142, 60));
    EXPECT_TRUE(parts[1].Text.contains(QRegularExpression("^[0-9][0-9,.]*$"))) << parts[1].Text.toStdString();
    EXPECT_EQ(parts[1].Font.pixelSize(), 24);
    EXPECT_TRUE(parts[1].Font.bold());
    EXPECT_EQ(parts[1].Colour, QColor("#ebc46c"));
}

void ExpectOneJackpotAndBalanceLook(AppDriver& app, const std::string& size) {
    for (const BarThing& thing : ReadTopBar(app)) {
        SCOPED_TRACE(NameOf(thing.Kind) + " " + thing.Name.toStdString() + size);
        if (thing.Kind == Thing::Jackpot) {
            ExpectOneJackpotLook(app, *thing.Item);
        } else if (thing.Kind == Thing::Money) {
            ExpectOneBalanceLook(app, *thing.Item);
        } else if (thing.Kind == Thing::Details) {
            // Beside the money, the player's own details open from one round button.
            EXPECT_TRUE(IsA(*thing.Item, "IconButton"));
            EXPECT_EQ(thing.Item->property("iconName").toString().toStdString(), "user");
        }
    }
}

/// The dialogs that bring money to a seat, by the family's names: the buy-in (the card rooms have one for a chosen
/// seat and one for a quick seat), the buy-back and the top-up.
QStringList MoneyDialogsOf(GameType game) {
    switch (game) {
    case GameType::Poker:
    case GameType::OmahaPoker:
    case GameType::PrivatePoker:
    case GameType::BandarSakong:
    case GameType::SuperTen: return {"sitDownDialog", "quickSeatDialog", "buyBackDialog", "topUpDialog"};
    case GameType::CapsaPlayer:
    case GameType::CapsaDealer:
    case GameType::Baccarat:
    case GameType::BaccaratDealer:
    case GameType::PokerDealer:
    case GameType::BigTwo: return {"sitInPanel", "buyInPanel", "topUpPanel"};
    default: return {"buyInDialog", "buyBackDialog", "topUpDialog"};
    }
}

/// A money dialog's buttons and the balance's tile, from the panel's top left corner.
struct DialogForm {
    QRectF Panel;
    std::vector<const QQuickItem*> Buttons;
    std::vector<QRectF> ButtonBoxes;
    int Balances = 0;
    bool HasCross = false;
};

DialogForm FormOf(const AppDriver& app, QQuickItem& dialog) {
    DialogForm form;
    QQuickItem* panel = nullptr;
    for (QQuickItem* item : Descendants(dialog)) {
        if (panel == nullptr && IsA(*item, "Panel") && CanBeSeen(*item))
            panel = item;
    }
    if (panel == nullptr)
        return form;
    const QPointF origin = Box(app, *panel).topLeft();
    form.Panel = Box(app, *panel).translated(-origin);
    for (QQuickItem* item : Descendants(*panel)) {
        if (!CanBeSeen(*item))
            continue;
        if (IsA(*item, "ActionButton")) {
            form.Buttons.push_back(item);
            form.ButtonBoxes.push_back(Box(app, *item).translated(-origin));
        } else if (IsA(*item, "TermLine") && item->property("label").toString() == Tr("^balance"))
            ++form.Balances;
        else if (IsA(*item, "IconButton") && item->property("iconName") == "close")
            form.HasCross = true;
    }
    return form;
}

/// Each money dialog, shown as the table shows it: as wide as the others, the balance in a tile, then the way back
/// and the confirmation side by side, of one size, 16 apart, in the panel's middle and as far from its foot, and no
/// cross in the corner.
void ExpectOneDialogForm(AppDriver& app, GameType game, QSize screen, const std::string& size) {
    std::optional<DialogForm> first;
    for (const QString& name : MoneyDialogsOf(game)) {
        SCOPED_TRACE(name.toStdString() + size);
        QQuickItem& dialog = *app.Find(name).Item();
        // Laid out as shown, with neither the clock nor the network moving, so that the table neither opens nor
        // closes it meanwhile.
        dialog.setProperty("visible", true);
        app.GetStage().GetWindow().LayOut();
        const DialogForm form = FormOf(app, dialog);
        // For the eye, with the gallery.
        if (qEnvironmentVariableIsSet("NIMBRA_GALLERY")) {
            const QString shot = QStringLiteral("%1/dialogs/%2/%3.%4x%5.png")
                                     .arg(ScreenshotFolder(), QString::fromStdString(NameOfGame({game, 0})), name)
                                     .arg(screen.width())
                                     .arg(screen.height());
            QDir().mkpath(QFileInfo(shot).path());
            EXPECT_TRUE(app.Grab(screen, shot).save(shot));
        }
        dialog.setProperty("visible", false);
        EXPECT_NEAR(form.Panel.width(), 800, Hair);
        EXPECT_EQ(form.Balances, 1) << "the balance's tile";
        EXPECT_FALSE(form.HasCross);
        ASSERT_EQ(form.Buttons.size(), 2u);
        const QRectF back = form.ButtonBoxes[0];
        const QRectF confirm = form.ButtonBoxes[1];
        // ActionButton.Quiet.
        constexpr int quiet = 1;
        EXPECT_EQ(form.Buttons[0]->property("kind").toInt(), quiet) << "the way back is quiet";
        EXPECT_NE(form.Buttons[1]->property("kind").toInt(), quiet) << "the confirmation is not";
        EXPECT_EQ(form.Buttons[1]->objectName().toStdString(), "confirmButton");
        EXPECT_NEAR(back.width(), confirm.width(), Hair);
        EXPECT_NEAR(back.height(), confirm.height(), Hair);
        EXPECT_NEAR(back.top(), confirm.top(), Hair);
        EXPECT_NEAR(back.left() + confirm.right(), form.Panel.width(), Hair) << "in the panel's middle";
        if (!first) {
            first = form;
            continue;
        }
        EXPECT_NEAR(back.width(), first->ButtonBoxes[0].width(), Hair);
        EXPECT_NEAR(confirm.left() - back.right(), first->ButtonBoxes[1].left() - first->ButtonBoxes[0].right(), Hair);
        EXPECT_NEAR(form.Panel.height() - back.bottom(), first->Panel.height() - first->ButtonBoxes[0].bottom(), Hair);
    }
}

constexpr QSize Screens[] = {{1280, 720}, {800, 360}, {1024, 768}};

struct OneTopBar : testing::TestWithParam<GameType> {};

/// Every table in the middle of a round, at three shapes of screen: its top bar holds the same kinds of thing in the
/// same order, of the same sizes, at the same height and in the same places, the jackpot, the player's details and
/// the money each drawn as one control, and its money dialogs have one form.
TEST_P(OneTopBar, HoldsEachThingWhereEveryTableHoldsItAndItsMoneyDialogsInOneForm) {
    AppDriver app;
    Localization::Instance().SetLanguage(Language::PT);
    AutoPlayer player(app);
    app.Sit(GetParam());
    player.PlayToMidRound();
    for (const QSize screen : Screens) {
        app.Resize(screen);
        app.Step();
        const std::string size = QStringLiteral(" at %1x%2").arg(screen.width()).arg(screen.height()).toStdString();
        ExpectOneTopBar(app, GetParam(), size);
        ExpectOneJackpotAndBalanceLook(app, size);
        ExpectOneDialogForm(app, GetParam(), screen, size);
    }
    Localization::Instance().SetLanguage(Language::EN);
}

INSTANTIATE_TEST_SUITE_P(, OneTopBar, testing::ValuesIn(EveryGame()), NameOfGame);

struct TheTableMenu : testing::TestWithParam<GameType> {};

/// At every table with a menu the menu is one: it slides out below the bar's left end at one place, with the tutorial
/// (where the table has one) and then the designs, each line whole and in the player's language at every shape of
/// screen, and a tap beside it slides it away again.
TEST_P(TheTableMenu, SlidesOutInOnePlaceAndReadsInEveryLanguage) {
    for (const Language language : {Language::PT, Language::CN, Language::TH}) {
        SCOPED_TRACE(LanguageCode(language).toStdString());
        AppDriver app;
        Localization::Instance().SetLanguage(language);
        app.Sit(GetParam());
        ASSERT_FALSE(app.IsShown("menu"));
        // Tapped as soon as it takes a tap: the loading cover lies over it at first.
        app.Until([&] { return app.TryTap("menuButton"); }, 10s, "the menu button to take a tap");
        EXPECT_EQ(app.Find("menu").Get("state").toString(), "OnMenu");
        EXPECT_TRUE(app.Find("menuButton").Get("checked").toBool());
        app.Pass(0.3s);
        ASSERT_TRUE(app.IsShown("menu"));

        // Big Two has no page of its own among the tutorials.
        const bool hasTutorial = GetParam() != GameType::BigTwo;
        EXPECT_EQ(app.IsShown("menu/tutorialButton"), hasTutorial);
        double top = 92;
        for (const auto& [line, key] : {std::pair{"tutorialButton", "^tutorial"}, {"designButton", "^table_design"}}) {
            SCOPED_TRACE(line);
            // The poker family's menu holds the tutorial alone.
            if (!app.IsShown(QString("menu/") + line))
                continue;
            const Node button = app.Find(QString("menu/") + line);
            EXPECT_EQ(button.Get("text").toString(), Tr(key));
            EXPECT_EQ(Box(app, *button.Item()), QRectF(24, top, 276, 60));
            top += 60 + Gap;
        }
        // While it is out it lies over the table, and its shield takes a tap anywhere beside it: what it holds must
        // be whole.
        QStringList faults = QString::fromStdString(LayoutFaults(app, language != Language::PT)).split(u'\n');
        faults.removeIf([](const QString& fault) {
            const QString subject = fault.section(" is ", 0, 0);
            return !subject.contains("menu/") || subject.contains("menuShield");
        });
        EXPECT_EQ(faults.join(u'\n').toStdString(), "");
        // Right below the bar's left end at every shape of screen, wherever the screen's top lies on the canvas.
        for (const QSize screen : Screens) {
            app.Resize(screen);
            app.Step();
            const QRectF bar = Box(app, *app.Find("topBar").Item());
            const QRectF first = Box(app, *app.Find(hasTutorial ? "menu/tutorialButton" : "menu/designButton").Item());
            SCOPED_TRACE(QStringLiteral("at %1x%2").arg(screen.width()).arg(screen.height()).toStdString());
            EXPECT_NEAR(first.left(), 24, Hair);
            EXPECT_NEAR(first.top() - bar.bottom(), 16, Hair) << "the gap from the bar to the menu's first line";
        }
        app.Resize({1280, 720});
        app.Step();

        app.TapAt("menuShield", 0.8, 0.8);
        EXPECT_EQ(app.Find("menu").Get("state").toString(), "OffMenu");
        app.Pass(0.3s);
        EXPECT_FALSE(app.IsShown("menu"));
    }
    Localization::Instance().SetLanguage(Language::EN);
}

INSTANTIATE_TEST_SUITE_P(, TheTableMenu, testing::ValuesIn(EveryGame()), NameOfGame);

/// The card tables, whose rooms give the player's user id in their profile panel.
const std::set<GameType> WithTheUserId{GameType::CapsaPlayer, GameType::CapsaDealer, GameType::BigTwo,
                                       GameType::PokerDealer, GameType::Baccarat,    GameType::BaccaratDealer};

/// The profile panels that show now, wherever they lie in the scene.
std::vector<QQuickItem*> ShownProfilePanels(AppDriver& app) {
    std::vector<QQuickItem*> panels;
    for (QQuickItem* item : Descendants(*app.GetStage().GetWindow().Canvas().Item())) {
        if (IsA(*item, "ProfilePanel") && CanBeSeen(*item))
            panels.push_back(item);
    }
    return panels;
}

struct OneProfilePanel : testing::TestWithParam<GameType> {};

/// The player's button in the top bar opens one panel at every table, of one size, right under the bar and centred
/// beneath the money at every shape of screen: the player's picture, their name beside it and, under the name, their
/// user id at the card tables alone. A second tap closes it.
TEST_P(OneProfilePanel, OpensBeneathTheMoneyInOneShapeWithTheUserIdAtTheCardTablesAlone) {
    AppDriver app;
    app.Sit(GetParam());
    std::optional<BarThing> details;
    for (const BarThing& thing : ReadTopBar(app)) {
        if (thing.Kind == Thing::Details)
            details = thing;
    }
    ASSERT_TRUE(details);
    ASSERT_EQ(ShownProfilePanels(app).size(), 0U);
    app.Until([&] { return app.TryTap(details->Name); }, 10s, "the details to take a tap");
    app.Step();
    const std::vector<QQuickItem*> panels = ShownProfilePanels(app);
    ASSERT_EQ(panels.size(), 1U);
    QQuickItem& panel = *panels.front();

    // What it holds, read off the canvas: the picture on the left, the name beside it, the id under the name.
    std::vector<QQuickItem*> pictures;
    QStringList texts;
    QRectF name;
    QRectF id;
    for (QQuickItem* item : Descendants(panel)) {
        if (!CanBeSeen(*item))
            continue;
        if (item->inherits("Nimbra::PictureItem") || item->inherits("PictureItem"))
            pictures.push_back(item);
        const QString text = item->property("text").toString();
        if (text.isEmpty())
            continue;
        texts << text;
        (text == app.Player.Name ? name : id) = Box(app, *item);
    }
    ASSERT_EQ(pictures.size(), 1U);
    const QRectF picture = Box(app, *pictures.front());
    const bool withId = WithTheUserId.contains(GetParam());
    QStringList expected{app.Player.Name};
    if (withId)
        expected << "UserId : " + QString::number(app.Player.Id);
    EXPECT_EQ(texts, expected);
    EXPECT_EQ(picture.size(), QSizeF(80, 80));
    EXPECT_LT(picture.right(), name.left()) << "the name beside the picture";
    if (withId) {
        EXPECT_NEAR(id.left(), name.left(), Hair);
        EXPECT_LE(name.bottom(), id.top()) << "the id under the name";
    } else {
        EXPECT_NEAR(name.center().y(), picture.center().y(), Hair) << "the name alone, level with the picture";
    }

    for (const QSize screen : Screens) {
        app.Resize(screen);
        app.Step();
        SCOPED_TRACE(QStringLiteral("at %1x%2").arg(screen.width()).arg(screen.height()).toStdString());
        const QRectF box = Box(app, panel);
        const QRectF bar = Box(app, *app.Find("topBar").Item());
        const std::vector<BarThing> things = ReadTopBar(app);
        const QRectF pill = std::ranges::find(things, Thing::Money, &BarThing::Kind)->Box;
        EXPECT_EQ(box.size(), QSizeF(340, 112));
        EXPECT_NEAR(box.top(), bar.bottom(), Hair) << "right under the bar";
        EXPECT_NEAR(box.center().x(), pill.center().x(), Hair) << "centred beneath the money";
    }
    app.Resize({1280, 720});
    app.Step();
    app.Tap(details->Name);
    app.Step();
    EXPECT_EQ(ShownProfilePanels(app).size(), 0U);
}

INSTANTIATE_TEST_SUITE_P(, OneProfilePanel, testing::ValuesIn(EveryGame()), NameOfGame);

/// At the card rooms the account opens from its own button, in the place for the player's details two places before
/// the money, and closes from it again; the money itself opens nothing.
TEST(TopBarAccount, OpensFromItsButtonInThePlaceForThePlayersDetails) {
    for (const GameType game : {GameType::Poker, GameType::BandarSakong, GameType::SuperTen}) {
        SCOPED_TRACE(NameOfGame({game, 0}));
        AppDriver app;
        app.Sit(game);
        EXPECT_NEAR(Box(app, *app.Find("accountButton").Item()).left(), 844, Hair);
        ASSERT_FALSE(app.IsShown("accountDetails"));
        app.Tap("accountBox/accountButton");
        EXPECT_TRUE(app.IsShown("accountDetails"));
        app.Tap("accountBox/accountButton");
        EXPECT_FALSE(app.IsShown("accountDetails"));
    }
}

/// Where a light text's ink lies inside an area of a shot taken at 1280 x 720, where a canvas unit is a pixel: the
/// pixels whose every channel is bright, which the gold of a rim, an amount or a trophy and the dark faces are not.
QRect InkIn(const QImage& shot, const QRect& area) {
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = shot.pixelColor(x, y);
            if (std::min({pixel.red(), pixel.green(), pixel.blue()}) > 150)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

/// The jackpot's name inside its pill, and the bonus button's word inside that button, leave room round their ink
/// in every language: a Thai tone mark over a tall letter keeps clear of the pill's gold rim, and the word keeps a
/// margin from both sides of its button, as drawn.
struct TopBarWords : testing::TestWithParam<Language> {};

TEST_P(TopBarWords, StandClearOfTheirEdgesAsDrawn) {
    constexpr int rim = 2;
    constexpr int gap = 3;
    for (const auto& [game, jackpot] : {std::pair{GameType::Poker, "jackpotPill"},
                                        {GameType::DominoDealer, "prizeButton"},
                                        {GameType::DominoPlayer, "prizeButton"}}) {
        SCOPED_TRACE(NameOfGame({game, 0}));
        AppDriver app;
        Localization::Instance().SetLanguage(GetParam());
        app.Sit(game);
        app.UntilShown(jackpot, 10s);
        const bool hasBonus = game != GameType::Poker;
        if (hasBonus)
            app.UntilShown("bonusButton", 10s);
        app.Step();
        const QImage shot = app.Grab({1280, 720}, "words").convertToFormat(QImage::Format_ARGB32);

        QQuickItem& pill = *app.Find(jackpot).Item();
        const QRect pillBox = CanvasRect(pill).toRect();
        const std::vector<QQuickItem*> inside = Descendants(pill);
        const auto heading = std::ranges::find_if(
            inside, [](const QQuickItem* item) { return Layout::TextOf(*item) == Tr("^jackpot") && CanBeSeen(*item); });
        ASSERT_NE(heading, inside.end()) << "the jackpot's name";
        const QRectF headingBox = CanvasRect(**heading);
        // Above the amount or the fold mark, which stand from 28 down.
        const QRect overAmount(headingBox.toRect().left(), pillBox.top(), qRound(headingBox.width()), 24);
        const QRect name = InkIn(shot, overAmount);
        ASSERT_FALSE(name.isEmpty()) << "the jackpot's name is drawn";
        EXPECT_GE(name.top() - pillBox.top(), rim + gap) << "the jackpot's name's ink from the pill's top";

        if (!hasBonus)
            continue;
        const QRect button = CanvasRect(*app.Find("bonusButton").Item()).toRect();
        const QRect word = InkIn(shot, CanvasRect(*app.Find("bonusButton/label").Item()).toRect() & button);
        ASSERT_FALSE(word.isEmpty()) << "the bonus button's word is drawn";
        EXPECT_GE(word.left() - button.left(), 2 * gap) << "the bonus word's ink from the button's left";
        EXPECT_GE(button.right() - word.right(), 2 * gap) << "the bonus word's ink from the button's right";
        EXPECT_GE(button.bottom() - word.bottom(), gap) << "the bonus word's ink from the button's foot";
    }
    Localization::Instance().SetLanguage(Language::EN);
}

INSTANTIATE_TEST_SUITE_P(
    , TopBarWords, testing::Values(Language::EN, Language::ID, Language::CN, Language::TH, Language::VN, Language::PT),
    [](const testing::TestParamInfo<Language>& info) { return LanguageCode(info.param).toStdString(); });

} // namespace
} // namespace Nimbra::Testing
