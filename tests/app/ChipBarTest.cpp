#include "engine/platform/Localization.h"
#include "lobby/Games.h"
#include "player/AutoPlayer.h"
#include "support/ItemSearch.h"
#include "support/LayoutCheck.h"
#include "support/LayoutItems.h"

#include <QFontMetricsF>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <map>
#include <tuple>

namespace Nimbra::Testing {
namespace {

using Layout::IsA;
using Layout::Kind;
using Layout::KindOf;

/// A table where the player stakes chips on one bar: the name that code shows and hides it by, its buttons in their
/// order, whether it shows the bet being built and the toggle's name, and the seats to sit at, one list a language.
struct BarTable {
    GameType Game;
    const char* Shown;
    std::vector<QString> Buttons;
    const char* Total = nullptr;
    const char* Toggle = nullptr;
    std::array<std::initializer_list<int>, 3> Seats;
};

const std::vector<QString> ClearOnly{"clearBetButton"};
const std::vector<QString> ClearAndRepeat{"clearBetButton", "lastBetButton"};

// What each table's bar holds is what its rules give its player: at every one the chips, clear and the automatic
// bet; the bet being built where the table shows it on the bar (Baccarat's areas show their own); a repeat button at
// the banker tables, Bandar Sakong and Poker Dealer, whose player repeats the last bet by hand, and none at Capsa and
// Baccarat, which repeat it only by themselves. Ceme Adu's rooms draw the bar of the other banker tables, but take no
// bets against a banker: it never shows there.
const BarTable BarTables[] = {
    {GameType::BandarSakong,
     "betBar",
     ClearAndRepeat,
     "betTotalText",
     "autoBetButton",
     {{{5, 4, 6, 3, 7, 2, 8, 1}, {1, 2, 3, 4, 5, 6, 7, 8}, {8, 7, 6, 5, 4, 3, 2, 1}}}},
    {GameType::CapsaDealer,
     "bettingPanel",
     ClearOnly,
     "betTotalText",
     "autoBetCheckBox",
     {{{1, 2, 3}, {3, 2, 1}, {2, 3, 1}}}},
    {GameType::Baccarat,
     "bettingPanel",
     ClearOnly,
     nullptr,
     "autoBetCheckBox",
     {{{0, 1, 2, 3, 4, 5, 6, 7}, {7, 6, 5, 4, 3, 2, 1, 0}, {4, 3, 5, 2, 6, 1, 7, 0}}}},
    {GameType::BaccaratDealer,
     "bettingPanel",
     ClearOnly,
     nullptr,
     "autoBetCheckBox",
     {{{1, 2, 3, 4, 5, 6, 7, 8}, {8, 7, 6, 5, 4, 3, 2, 1}, {5, 4, 6, 3, 7, 2, 8, 1}}}},
    {GameType::PokerDealer,
     "bettingPanel",
     ClearAndRepeat,
     "betTotalText",
     "autoBetCheckBox",
     {{{1, 2, 3, 4, 5, 6}, {6, 5, 4, 3, 2, 1}, {3, 4, 2, 5, 1, 6}}}},
    {GameType::DominoDealer,
     "chipHolder",
     ClearAndRepeat,
     "betTotal",
     "autoBetToggle",
     {{{1, 2, 3, 4, 5, 6, 7, 0}, {4, 5, 6, 7, 0, 1, 2, 3}, {7, 6, 5, 4, 3, 2, 1, 0}}}},
    {GameType::Ceme,
     "chipHolder",
     ClearAndRepeat,
     "betTotal",
     "autoBetToggle",
     {{{2, 3, 4, 5, 6, 7, 1}, {5, 6, 7, 1, 2, 3, 4}, {7, 1, 2, 3, 4, 5, 6}}}},
    {GameType::ThreeCardPokerDealer,
     "chipHolder",
     ClearAndRepeat,
     "betTotal",
     "autoBetToggle",
     {{{1, 2, 3, 4, 5, 6, 7, 0}, {4, 3, 5, 2, 6, 1, 7, 0}, {7, 6, 5, 4, 3, 2, 1, 0}}}},
};

void PrintTo(const BarTable& table, std::ostream* out) {
    *out << NameOfGame(testing::TestParamInfo<GameType>(table.Game, 0));
}

constexpr Language Languages[] = {Language::PT, Language::CN, Language::TH};

/// What a chip's face stands for: "500", "1,000", "10K" or "1M".
double ValueOf(QString face) {
    face.remove(u',');
    double factor = 1;
    if (face.endsWith(u'K'))
        factor = 1e3;
    else if (face.endsWith(u'M'))
        factor = 1e6;
    if (factor != 1)
        face.chop(1);
    return face.toDouble() * factor;
}

bool IsWithin(const QQuickItem* item, const QQuickItem& whole) {
    for (; item != nullptr; item = item->parentItem()) {
        if (item == &whole)
            return true;
    }
    return false;
}

/// Whether two boxes share more than a hairline.
bool Overlap(const QRectF& a, const QRectF& b) {
    const QRectF shared = a & b;
    return shared.width() > 1 && shared.height() > 1;
}

std::vector<QQuickItem*> ShownOfType(QQuickItem& root, const char* type) {
    std::vector<QQuickItem*> found;
    for (QQuickItem* item : Descendants(root)) {
        if (CanBeSeen(*item) && IsA(*item, type))
            found.push_back(item);
    }
    std::ranges::sort(found, {}, [](const QQuickItem* item) { return CanvasRect(*item).left(); });
    return found;
}

/// Where a chip's denomination is inked, in the chip's own units: the glyphs' tight box, placed as its text item
/// centres the line; its pixel size, and whether it was drawn smaller to fit its box.
struct Face {
    QString Text;
    int Size = 0;
    bool Shrunk = false;
    QRectF Ink;
};

Face FaceOf(QQuickItem& chip) {
    Face face{Node(&chip).Get("text").toString()};
    for (QQuickItem* part : Descendants(chip)) {
        if (!CanBeSeen(*part) || Layout::TextOf(*part) != face.Text)
            continue;
        const QFont font = part->property("font").value<QFont>();
        const QFontMetricsF metrics(font);
        const double width = part->property("contentWidth").toDouble();
        const double height = part->property("contentHeight").toDouble();
        face.Size = font.pixelSize();
        // The drawn width is whole units, rounded up.
        face.Shrunk = width < metrics.horizontalAdvance(face.Text) - 1;
        const double left = (part->width() - width) / 2;
        const double baseline = (part->height() - height) / 2 + metrics.ascent();
        face.Ink = part->mapRectToItem(&chip, metrics.tightBoundingRect(face.Text).translated(left, baseline));
    }
    return face;
}

/// Whether a box lies inside the circle of a radius round a point.
bool InsideCircle(const QRectF& box, QPointF centre, double radius) {
    return std::ranges::all_of(std::array{box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()},
                               [&](QPointF corner) { return QLineF(centre, corner).length() <= radius; });
}

using TableAndLanguage = std::tuple<BarTable, int>;

/// A case's name: its table's game and its language, for any table of cases that holds its game in `Game`.
template <typename Table>
std::string NameOfCase(const testing::TestParamInfo<std::tuple<Table, int>>& info) {
    const auto& [table, language] = info.param;
    return NameOfGame(testing::TestParamInfo<GameType>(table.Game, info.index)) + "_" +
           LanguageCode(Languages[language]).toStdString();
}

struct ChipBar : testing::TestWithParam<TableAndLanguage> {};

/// The chips' places on the canvas, by name.
std::map<QString, QRectF> ChipPlaces(QQuickItem& bar) {
    std::map<QString, QRectF> places;
    for (QQuickItem* chip : ShownOfType(bar, "ChipButton"))
        places.emplace(chip->objectName(), CanvasRect(*chip));
    return places;
}

/// While bets are taken, with the player at one of several seats in each language: the table's bar stands whole in
/// the bottom band's right part, its panel ending 12 from the edge and as tall as the band; first the toggle, its
/// caption on one line; then its chips in one row, each as large as the others, least first, their denominations at
/// one size and inside their inner discs; then the bet being built, where the table shows it, its word whole; then
/// clear and repeat. The chips stand where they stood before the toggle joined the bar. Nothing of the bar, a chosen
/// chip's glow neither, lies outside it or under anything else, and it lies over no name, balance, card, tile,
/// picture, bet area or other button, at the three sizes in PT, CN and TH.
TEST_P(ChipBar, StandsWholeInTheBottomBandsRightPartInOneLook) {
    constexpr double BarHeight = 88;
    constexpr double ChipSize = 72;
    constexpr double EdgeGap = 12;
    constexpr int FaceSize = 20;
    // The radius of a chip's pale inner disc, as a share of its width, as the chips' pictures draw it.
    constexpr double InnerDisc = 0.37;
    const auto& [table, languageIndex] = GetParam();
    const Language language = Languages[languageIndex];
    AppDriver app;
    Localization::Instance().SetLanguage(language);
    AutoPlayer player(app);
    app.SitAtOneOf(table.Game, table.Seats.at(static_cast<std::size_t>(languageIndex)));
    const QString toggle = table.Toggle;
    const auto barOf = [&]() -> QQuickItem* {
        QQuickItem& named = *app.Find(table.Shown).Item();
        const std::vector<QQuickItem*> bars = ShownOfType(named, "ChipBar");
        return IsA(named, "ChipBar") ? &named : bars.size() == 1U ? bars.front() : nullptr;
    };
    // Where the bar first shows, the toggle perhaps not yet on it, at each size: its panel already ends at the band's
    // right end, and its chips stand where they will stand once the toggle has joined.
    player.PlayUntil([&] { return app.IsShown(table.Shown); }, 0.5s, "The bar never shows.");
    ASSERT_NE(barOf(), nullptr) << "one bar";
    std::vector<std::map<QString, QRectF>> firstPlaces;
    for (const QSize screen : LayoutScreens) {
        SCOPED_TRACE(testing::Message() << "first shown, " << screen.width() << " x " << screen.height());
        ShowAt(app, screen);
        const QRectF band = CanvasRect(*app.Find("bottomBand").Item());
        const QRectF frame = CanvasRect(*Node(barOf()).TryFind("chipBarFrame").Item());
        EXPECT_NEAR((band.right() - frame.right()) / (band.width() / 1280), EdgeGap, 0.5)
            << "its panel at the band's right end";
        firstPlaces.push_back(ChipPlaces(*barOf()));
    }
    app.Resize({1280, 720});
    player.PlayUntil([&] { return app.IsShown(table.Shown) && app.IsShown(toggle); }, 0.5s,
                     "The bar never shows with its toggle.");
    ASSERT_NE(barOf(), nullptr) << "one bar";
    QQuickItem& bar = *barOf();
    auto firstPlace = firstPlaces.begin();
    QQuickItem& scene = *app.Find("bottomBand").Item()->parentItem();
    for (const QSize screen : LayoutScreens) {
        SCOPED_TRACE(testing::Message() << screen.width() << " x " << screen.height());
        ShowAt(app, screen);
        const QRectF band = CanvasRect(*app.Find("bottomBand").Item());
        const double scale = band.width() / 1280;
        const QRectF drawn = CanvasRect(bar);
        const QRectF whole = drawn.adjusted(-0.5, -0.5, 0.5, 0.5);
        EXPECT_NEAR(drawn.height() / scale, BarHeight, 0.5) << "as tall as the band";
        EXPECT_NEAR(drawn.bottom(), band.bottom(), 0.5) << "at the band's foot";
        EXPECT_NEAR((band.right() - drawn.right()) / scale, EdgeGap, 0.5) << "at the band's right end";
        const QRectF frame = CanvasRect(*Node(&bar).TryFind("chipBarFrame").Item());
        EXPECT_NEAR((band.right() - frame.right()) / scale, EdgeGap, 0.5) << "its panel at the band's right end";
        EXPECT_NEAR(frame.left(), drawn.left(), 0.5) << "its panel round the whole bar";
        EXPECT_GT(drawn.center().x(), band.center().x()) << "in its right part";
        EXPECT_EQ(ChipPlaces(bar), *firstPlace++) << "the chips where they stood before the toggle joined";

        // The chips in one row, least first, each as large as a main action, every denomination at one size of at
        // least the small text's and inked on the chip's inner disc, clear of the stripes round it.
        const std::vector<QQuickItem*> chips = ShownOfType(bar, "ChipButton");
        ASSERT_FALSE(chips.empty());
        double lastValue = 0;
        for (QQuickItem* chip : chips) {
            const Face face = FaceOf(*chip);
            SCOPED_TRACE(face.Text.toStdString());
            const QRectF place = CanvasRect(*chip);
            EXPECT_NEAR(place.width() / scale, ChipSize, 0.5);
            EXPECT_NEAR(place.height() / scale, ChipSize, 0.5);
            EXPECT_NEAR(place.center().y(), drawn.center().y(), 0.5) << "in the bar's row";
            EXPECT_GT(ValueOf(face.Text), lastValue) << "after a chip of less";
            lastValue = ValueOf(face.Text);
            EXPECT_EQ(face.Size, FaceSize) << "at the one size of every face";
            EXPECT_FALSE(face.Shrunk) << "at its size";
            const QPointF centre(chip->width() / 2, chip->height() / 2);
            EXPECT_TRUE(InsideCircle(face.Ink, centre, InnerDisc * chip->width()))
                << "inked at " << face.Ink.x() << ", " << face.Ink.y() << " " << face.Ink.width() << " x "
                << face.Ink.height() << " in a chip " << chip->width() << " across";
        }
        // The longest denominations that the tables' chips show, whichever the room: a high room's "500K" at
        // Baccarat, a low one's "1000" at Bandar Sakong.
        QQuickItem& first = *chips.front();
        const QVariant shown = first.property("text");
        for (const char* longest : {"500K", "250K", "1000", "5000"}) {
            SCOPED_TRACE(longest);
            first.setProperty("text", QString(longest));
            const Face face = FaceOf(first);
            EXPECT_FALSE(face.Shrunk);
            EXPECT_TRUE(InsideCircle(face.Ink, {first.width() / 2, first.height() / 2}, InnerDisc * first.width()));
        }
        first.setProperty("text", shown);
        // First the toggle, then the chips, then the bet being built, then the buttons in their order.
        const QRectF togglePlace = CanvasRect(*Node(&bar).TryFind(toggle).Item());
        EXPECT_TRUE(whole.contains(togglePlace)) << "the toggle on the bar";
        EXPECT_NEAR(togglePlace.center().y(), drawn.center().y(), 0.5) << "the toggle in the bar's row";
        EXPECT_LE(togglePlace.right(), CanvasRect(*chips.front()).left()) << "the toggle before the chips";
        double after = CanvasRect(*chips.back()).right();
        std::vector<QString> order;
        if (table.Total != nullptr)
            order.emplace_back(table.Total);
        order.insert(order.end(), table.Buttons.begin(), table.Buttons.end());
        for (const QString& name : order) {
            SCOPED_TRACE(name.toStdString());
            const Node part = Node(&bar).TryFind(name);
            ASSERT_TRUE(part.IsVisible());
            const QRectF place = CanvasRect(*part.Item());
            EXPECT_GE(place.left(), after) << "after what comes before it";
            EXPECT_TRUE(whole.contains(place)) << "on the bar";
            // The total stands under its word; the buttons and the toggle in the chips' row.
            if (name != table.Total) {
                EXPECT_NEAR(place.center().y(), drawn.center().y(), 0.5) << "in the bar's row";
            }
            after = place.right();
        }
        std::vector<QString> buttons;
        for (QQuickItem* button : ShownOfType(bar, "IconButton"))
            buttons.push_back(button->objectName());
        EXPECT_EQ(buttons, table.Buttons) << "the table's buttons, no more";
        // And no other text than the chips' faces, the toggle's caption and the bet being built with its word.
        QStringList texts;
        for (QQuickItem* part : Descendants(bar)) {
            if (CanBeSeen(*part) && !Layout::TextOf(*part).isEmpty() &&
                std::ranges::none_of(chips, [&](QQuickItem* chip) { return IsWithin(part, *chip); }))
                texts << (table.Total != nullptr && part->objectName() == table.Total ? "total"
                                                                                      : Layout::TextOf(*part));
        }
        QStringList expected{Tr("^auto_bet")};
        if (table.Total != nullptr)
            expected << Tr("^bet") << "total";
        EXPECT_EQ(texts, expected) << "what the bar reads, no more";

        // The toggle's caption on one line, and whole.
        const Node toggled = Node(&bar).TryFind(toggle);
        bool captioned = false;
        for (QQuickItem* part : Descendants(*toggled.Item())) {
            if (Layout::TextOf(*part) == Tr("^auto_bet")) {
                captioned = true;
                EXPECT_EQ(part->property("lineCount").toInt(), 1) << "on one line";
                EXPECT_FALSE(part->property("truncated").toBool()) << "whole";
            }
        }
        EXPECT_TRUE(captioned) << "the toggle reads " << Tr("^auto_bet").toStdString();
        // The word over the bet being built whole on its line.
        if (table.Total != nullptr) {
            bool worded = false;
            for (QQuickItem* part : Descendants(bar)) {
                if (CanBeSeen(*part) && Layout::TextOf(*part) == Tr("^bet")) {
                    worded = true;
                    EXPECT_EQ(part->property("lineCount").toInt(), 1) << "the bet's word on one line";
                    EXPECT_FALSE(part->property("truncated").toBool()) << "the bet's word whole";
                    EXPECT_LE(part->property("contentWidth").toDouble(), part->width() + 0.5) << "inside its box";
                }
            }
            EXPECT_TRUE(worded) << "the bet reads under " << Tr("^bet").toStdString();
        }

        // Everything of the bar inside it, a chosen chip's glow too.
        for (QQuickItem* part : Descendants(bar)) {
            if (CanBeSeen(*part) && Layout::Paints(*part)) {
                EXPECT_TRUE(whole.contains(CanvasRect(*part))) << Layout::Describe(*part).toStdString();
            }
        }
        // It lies over nothing the player needs, and nothing lies over it.
        for (QQuickItem* item : Descendants(scene)) {
            if (IsWithin(item, bar) || IsWithin(&bar, *item) || !CanBeSeen(*item) || !Layout::Paints(*item))
                continue;
            const Kind kind = KindOf(*item);
            const bool needed = kind == Kind::Name || kind == Kind::Amount || kind == Kind::Card ||
                                kind == Kind::Tile || kind == Kind::Avatar ||
                                (kind == Kind::Button && item->isEnabled()) || item->objectName().endsWith("Area");
            if (needed) {
                EXPECT_FALSE(Overlap(CanvasRect(*item), drawn)) << Layout::Describe(*item).toStdString();
            }
        }
        for (const LayoutFinding& finding : InspectLayout(app, language != Language::PT)) {
            if (IsWithin(finding.Item, bar) || (finding.Cover != nullptr && IsWithin(finding.Cover, bar)))
                ADD_FAILURE() << finding.Line.toStdString();
        }
    }
    app.Resize({1280, 720});
    app.Screenshot(QString("chipbar/%1-%2").arg(MainClient::FindGame(table.Game)->Name, LanguageCode(language)));
    Localization::Instance().SetLanguage(Language::EN);
}

INSTANTIATE_TEST_SUITE_P(, ChipBar, testing::Combine(testing::ValuesIn(BarTables), testing::Range(0, 3)),
                         NameOfCase<BarTable>);

/// The banker tables whose room may show five chips, made up for a minimum bet that the listed rooms do not have, and
/// the seats to sit at, one list a language.
struct FiveChipTable {
    GameType Game;
    std::array<std::initializer_list<int>, 3> Seats;
};

const FiveChipTable FiveChipTables[] = {
    {GameType::DominoDealer, {{{1, 2, 3, 4, 5, 6, 7, 0}, {7, 6, 5, 4, 3, 2, 1, 0}, {4, 5, 6, 7, 0, 1, 2, 3}}}},
    {GameType::Ceme, {{{2, 3, 4, 5, 6, 7, 1}, {7, 1, 2, 3, 4, 5, 6}, {5, 6, 7, 1, 2, 3, 4}}}},
    {GameType::ThreeCardPokerDealer, {{{1, 2, 3, 4, 5, 6, 7, 0}, {7, 6, 5, 4, 3, 2, 1, 0}, {4, 3, 5, 2, 6, 1, 7, 0}}}},
};

void PrintTo(const FiveChipTable& table, std::ostream* out) {
    *out << NameOfGame(testing::TestParamInfo<GameType>(table.Game, 0));
}

using FiveChipsAndLanguage = std::tuple<FiveChipTable, int>;

struct ChipBarOfFiveChips : testing::TestWithParam<FiveChipsAndLanguage> {};

/// In a room of five chips the bar leaves the count and the bonus before it their room by narrowing its repeat
/// toggle, whose caption then runs to a second line. This guards that caption: at 1280 x 720 and 800 x 360, in PT, CN
/// and TH, each of its lines is shown at its full size, not shrunk, cut short or clipped, within the toggle's box and
/// after its check box, and nothing lies over the caption nor the caption over anything of the scene.
TEST_P(ChipBarOfFiveChips, TheTogglesCaptionReadsWholeInItsBox) {
    constexpr int RoomChips = 5;
    // The toggle's frame, and the room that the check box takes before the caption.
    constexpr double Frame = 2;
    const auto& [table, languageIndex] = GetParam();
    const Language language = Languages[languageIndex];
    AppDriver app;
    Localization::Instance().SetLanguage(language);
    AutoPlayer player(app);
    app.SitAtOneOf(table.Game, table.Seats.at(static_cast<std::size_t>(languageIndex)));
    player.PlayUntil([&] { return app.IsShown("chipHolder") && app.IsShown("autoBetToggle"); }, 0.5s,
                     "The bar never shows, or never with its toggle.");
    // The room's chips as code shows those of an unlisted minimum bet: the first five, and the table told of them.
    QQuickItem& bar = *app.Find("chipHolder").Item();
    bar.parentItem()->setProperty("roomChips", RoomChips);
    const QString madeUp[RoomChips] = {"50", "100", "150", "200", "250"};
    for (int index = 0; index < 17; ++index) {
        QQuickItem* chip = Node(&bar).TryFind(QString("chip%1").arg(index)).Item();
        if (chip == nullptr)
            continue;
        chip->setVisible(index < RoomChips);
        if (index < RoomChips)
            chip->setProperty("text", madeUp[index]);
    }
    player.Step();
    QQuickItem& toggle = *app.Find("autoBetToggle").Item();
    QQuickItem& scene = *app.Find("bottomBand").Item()->parentItem();
    QQuickItem* caption = nullptr;
    for (QQuickItem* part : Descendants(toggle)) {
        if (Layout::TextOf(*part) == Tr("^auto_bet"))
            caption = part;
    }
    ASSERT_NE(caption, nullptr) << "the toggle reads " << Tr("^auto_bet").toStdString();
    const double setSize = caption->property("font").value<QFont>().pixelSize();
    const QQuickItem& indicator = *toggle.property("indicator").value<QQuickItem*>();
    for (const QSize screen : {QSize(1280, 720), QSize(800, 360)}) {
        SCOPED_TRACE(testing::Message() << screen.width() << " x " << screen.height());
        ShowAt(app, screen);
        ASSERT_EQ(std::ssize(ShownOfType(bar, "ChipButton")), RoomChips);
        const double scale = CanvasRect(*app.Find("bottomBand").Item()).width() / 1280;
        const QRectF box = CanvasRect(toggle).adjusted(Frame * scale, Frame * scale, -Frame * scale, -Frame * scale);
        // The caption's lines as they are drawn, left-aligned and in the middle of its own box.
        const double width = caption->property("contentWidth").toDouble();
        const double height = caption->property("contentHeight").toDouble();
        const QRectF lines = caption->mapRectToScene(QRectF(0, (caption->height() - height) / 2, width, height));
        const int lineCount = caption->property("lineCount").toInt();
        EXPECT_GE(lineCount, 1);
        EXPECT_LE(lineCount, 2) << "in two lines at most";
        EXPECT_DOUBLE_EQ(Layout::FontSizeOf(*caption), setSize) << "at its size, not shrunk to fit";
        EXPECT_GE(setSize, 20);
        EXPECT_FALSE(caption->property("truncated").toBool()) << "whole";
        EXPECT_LE(height, caption->height() + 0.5) << "every line within the caption's box";
        EXPECT_GE(lines.left(), CanvasRect(indicator).right()) << "after the check box";
        EXPECT_TRUE(box.adjusted(-0.5, -0.5, 0.5, 0.5).contains(lines))
            << "lines at " << lines.x() << ", " << lines.y() << " " << lines.width() << " x " << lines.height()
            << " in a toggle at " << box.x() << ", " << box.y() << " " << box.width() << " x " << box.height();
        // Over nothing, and under nothing.
        for (QQuickItem* item : Descendants(scene)) {
            if (IsWithin(item, toggle) || IsWithin(&toggle, *item) || !CanBeSeen(*item) || !Layout::Paints(*item) ||
                !Overlap(CanvasRect(*item), lines))
                continue;
            if (DrawnOver(*item, *caption)) {
                ADD_FAILURE() << "over the caption: " << Layout::Describe(*item).toStdString();
            } else if (KindOf(*item) != Kind::Other) {
                ADD_FAILURE() << "under the caption: " << Layout::Describe(*item).toStdString();
            }
        }
    }
    app.Resize({1280, 720});
    app.Screenshot(QString("chipbar/five-%1-%2").arg(MainClient::FindGame(table.Game)->Name, LanguageCode(language)));
    Localization::Instance().SetLanguage(Language::EN);
}

INSTANTIATE_TEST_SUITE_P(, ChipBarOfFiveChips,
                         testing::Combine(testing::ValuesIn(FiveChipTables), testing::Range(0, 3)),
                         NameOfCase<FiveChipTable>);

/// Bandar Sakong through whole rounds against the site, seated at a side and in the bottom row: the bets close before
/// the deal, so that by the time the own cards and their show button come, the bet bar is gone; at every frame in
/// which the button shows, a tap at its middle reaches it and no shown bar meets it.
TEST(BandarSakongShowButton, ComesOnceTheBetBarIsGoneAndTakesItsTap) {
    for (const bool bottomRow : {false, true}) {
        SCOPED_TRACE(bottomRow ? "in the bottom row" : "at a side");
        AppDriver app;
        AutoPlayer player(app);
        if (bottomRow)
            app.SitAtOneOf(GameType::BandarSakong, {5, 4});
        else
            app.SitAtOneOf(GameType::BandarSakong, {3, 7, 2, 6});
        int shownFrames = 0;
        int barFrames = 0;
        int bothFrames = 0;
        std::string faults;
        const int firstRound = app.ServerTable().RoundsPlayed();
        for (const Seconds limit = app.Clock.Now() + 300s; app.ServerTable().RoundsPlayed() < firstRound + 3;
             player.Step()) {
            ASSERT_LT(app.Clock.Now(), limit) << "the rounds do not end";
            const bool barShown = app.IsShown("betBar");
            barFrames += barShown ? 1 : 0;
            if (!app.IsShown("ownCards/showButton"))
                continue;
            ++shownFrames;
            QQuickItem& button = *app.Find("ownCards/showButton").Item();
            const QRectF box = CanvasRect(button);
            if (barShown) {
                ++bothFrames;
                if (CanvasRect(*app.Find("betBar").Item()).intersects(box))
                    faults += "the bar meets the button\n";
            }
            const QQuickItem* taker = TakerAt(*button.window()->contentItem(), box.center());
            if (taker != &button && (taker == nullptr || !button.isAncestorOf(taker)))
                faults += "a tap at the button's middle misses it\n";
        }
        EXPECT_GT(barFrames, 0) << "the bar never showed";
        EXPECT_GT(shownFrames, 0) << "the show button never showed";
        EXPECT_EQ(bothFrames, 0) << "frames with the bar and the show button up together";
        EXPECT_EQ(faults, "");
    }
}

} // namespace
} // namespace Nimbra::Testing
