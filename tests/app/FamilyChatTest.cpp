#include "engine/platform/Localization.h"
#include "framework/packets/CommonSequencedPacket.h"
#include "lobby/Games.h"
#include "player/AutoPlayer.h"
#include "support/ItemSearch.h"
#include "support/LayoutCheck.h"
#include "support/SeatPlaces.h"

#include <QQuickItem>

#include <map>
#include <set>
#include <tuple>

namespace Nimbra::Testing {
namespace {

/// Where a table's bubbles are held to show their lines whole: nowhere, where they stand beside, aside or below their
/// seat (above it, under the top bar, as many as fit there), or at every seat.
enum class ShowsLinesWhole { Nowhere, BesideOrBelow, Everywhere };

/// The tables that share the family's seat and its chat bubble, with the op code of a player's line at each, and
/// whether each bubble is held to cover nothing of the table, in the middle of a round and at its result alike, and
/// where to show its lines whole.
struct FamilyTable {
    GameType Game;
    AnyOpCode Chat;
    bool CoversNothing = false;
    ShowsLinesWhole Whole = ShowsLinesWhole::Nowhere;
};
const FamilyTable FamilyTables[] = {{GameType::CapsaPlayer, 10010, true, ShowsLinesWhole::BesideOrBelow},
                                    {GameType::CapsaDealer, 10010, true, ShowsLinesWhole::BesideOrBelow},
                                    {GameType::PokerDealer, 10010},
                                    {GameType::BigTwo, 10011, true, ShowsLinesWhole::Everywhere},
                                    {GameType::Baccarat, 10010, true, ShowsLinesWhole::Everywhere},
                                    {GameType::BaccaratDealer, 10010, true, ShowsLinesWhole::Everywhere}};

bool IsWithin(const QQuickItem* item, const QQuickItem& whole) {
    for (; item != nullptr; item = item->parentItem()) {
        if (item == &whole)
            return true;
    }
    return false;
}

/// What `bubble` covers of the table at the app's current size: every item of another than a bubble.
QStringList CoveredBy(const AppDriver& app, const QQuickItem& bubble, bool checksEnglish) {
    const auto isBubble = [](const QQuickItem* item) {
        for (; item != nullptr; item = item->parentItem()) {
            if (item->objectName() == "chatBubble")
                return true;
        }
        return false;
    };
    QStringList covered;
    for (const LayoutFinding& finding : InspectLayout(app, checksEnglish)) {
        if (finding.Kind == LayoutFinding::Rule::Covered && IsWithin(finding.Cover, bubble) && !isBubble(finding.Item))
            covered << finding.Line;
    }
    return covered;
}

/// A table and the language it is looked at in: each its own case, so that no case runs long.
using TableAndLanguage = std::tuple<FamilyTable, Language>;

std::string NameOfTable(const testing::TestParamInfo<TableAndLanguage>& info) {
    return NameOfGame(testing::TestParamInfo<GameType>(std::get<0>(info.param).Game, info.index)) + "_" +
           LanguageCode(std::get<1>(info.param)).toStdString();
}

QStringList NewLines(const std::string& before, const std::string& after) {
    const QStringList old = QString::fromStdString(before).split('\n');
    QStringList added;
    for (const QString& line : QString::fromStdString(after).split('\n')) {
        if (!line.isEmpty() && !old.contains(line))
            added << line;
    }
    return added;
}

struct FamilyChat : testing::TestWithParam<TableAndLanguage> {};

/// What another player says at a table of the family, a word or three lines of it, said at every seat in turn in the
/// middle of a round and at its result: its bubble and its tail stand whole on the canvas under the top bar, the tail
/// nearer its own seat's plate than any other, with at least one line, and nothing of the bar covers it nor it anything
/// of the bar, at the three sizes, in PT, CN and TH. Where the table holds it, the bubble covers nothing else either (a
/// card, a count, a pass, a result or ribbon, a name, an area's title), and shows its lines whole: beside, aside or
/// below its seat, or wherever it stands.
TEST_P(FamilyChat, EverySeatsBubbleStandsWholeUnderTheTopBarPointingAtItsSeat) {
    const std::map<Language, std::pair<const char*, const char*>> said = {
        {Language::PT, {"Oi", "Boa sorte a todos, que a mesa seja boa hoje"}},
        {Language::CN, {"好", "大家晚上好，谁想一直玩到明天早上？我们一起来"}},
        {Language::TH, {"ดี", "สวัสดีตอนเย็นทุกคน ใครอยากเล่นจนถึงเช้าบ้าง"}}};
    // The canvas's top that the top bar holds.
    constexpr double TopBar = 72;
    const auto [table, language] = GetParam();
    const auto [game, chat, coversNothing, whole] = table;
    const auto& texts = said.at(language);
    for (const char* text : {texts.first, texts.second}) {
        SCOPED_TRACE(testing::Message() << LanguageCode(language).toStdString() << " \"" << text << "\"");
        AppDriver app;
        Localization::Instance().SetLanguage(language);
        AutoPlayer player(app);
        app.Sit(game);
        const auto check = [&](const char* moment) {
            SCOPED_TRACE(moment);
            QQuickItem& seats = *app.Find("seat0").Item()->parentItem();
            const std::string before = LayoutFaults(app, language != Language::PT);
            std::set<QQuickItem*> shown;
            for (const Node& bubble : app.FindAllVisible("chatBubble"))
                shown.insert(bubble.Item());
            for (QQuickItem* seat : ShownSeats(seats)) {
                const QString name = Node(seat).TryFind("userNameText").Get("text").toString();
                if (name.isEmpty())
                    continue;
                app.Push(chat, CommonSequencedPacket::DoubleStringPacket{name, QString::fromUtf8(text)});
                QQuickItem* bubble = nullptr;
                for (const Node& each : app.FindAllVisible("chatBubble")) {
                    if (!shown.contains(each.Item()))
                        bubble = each.Item();
                }
                ASSERT_NE(bubble, nullptr) << name.toStdString();
                shown.insert(bubble);
                for (const QSize screen : LayoutScreens) {
                    SCOPED_TRACE(testing::Message() << seat->objectName().toStdString() << " " << screen.width());
                    ShowAt(app, screen);
                    const QRectF canvas = CanvasRect(seats);
                    const double scale = canvas.width() / 1280;
                    const auto drawn = DrawnBubble(*bubble->childItems().front());
                    ASSERT_EQ(drawn.size(), 2U);
                    for (const auto& [part, box] : drawn) {
                        EXPECT_GE(box.top(), canvas.top() + TopBar * scale - 0.5)
                            << part.toStdString() << " under the top bar";
                        EXPECT_TRUE(canvas.adjusted(-0.5, -0.5, 0.5, 0.5).contains(box)) << part.toStdString();
                    }
                    EXPECT_EQ(NearestPlate(seats, drawn.back().second), seat->objectName()) << "its tail";
                    EXPECT_GE(drawn.front().second.height(), 20 * scale) << "its line";
                    if (coversNothing) {
                        const QQuickItem& drawnBubble = *bubble->childItems().front();
                        const bool besideOrBelow = drawnBubble.property("pointsSide").toInt() != 0 ||
                                                   drawnBubble.property("pointsUp").toBool();
                        if (whole == ShowsLinesWhole::Everywhere ||
                            (whole == ShowsLinesWhole::BesideOrBelow && besideOrBelow)) {
                            EXPECT_FALSE(Node(bubble).TryFind("bubbleText").Get("truncated").toBool()) << "cut short";
                        }
                        const QStringList covered = CoveredBy(app, *bubble, language != Language::PT);
                        EXPECT_TRUE(covered.isEmpty()) << covered.join('\n').toStdString();
                    }
                }
            }
            // Nothing of the top bar covers a bubble, nor a bubble anything of the bar.
            const QStringList faults = NewLines(before, LayoutFaults(app, language != Language::PT));
            EXPECT_TRUE(faults.filter("/topBar/").isEmpty()) << faults.join('\n').toStdString();
            if (coversNothing) {
                EXPECT_TRUE(faults.filter(" covered: ").filter("chatBubble").isEmpty())
                    << faults.join('\n').toStdString();
            }
            app.Resize({1280, 720});
            app.Screenshot(QString("family/chat-%1-%2-%3-%4")
                               .arg(MainClient::FindGame(game)->Name, moment, LanguageCode(language),
                                    text == texts.first ? "word" : "lines"));
        };
        player.PlayToMidRound();
        check("mid-round");
        player.PlayToResult();
        check("result");
    }
    Localization::Instance().SetLanguage(Language::EN);
}

INSTANTIATE_TEST_SUITE_P(, FamilyChat,
                         testing::Combine(testing::ValuesIn(FamilyTables),
                                          testing::Values(Language::PT, Language::CN, Language::TH)),
                         NameOfTable);

} // namespace
} // namespace Nimbra::Testing
