#include "engine/scene/Stage.h"
#include "lobby/Games.h"
#include "player/AutoPlayer.h"
#include "support/BankerMarks.h"
#include "support/ItemSearch.h"

#include <QQuickItem>

#include <tuple>

namespace Nimbra::Testing {
namespace {

/// How the player comes to the table: seated where the site seats them, seated by taps at one of a few other seats,
/// or watching.
enum class Way { Seated, SeatedByTap, Watching };

/// The banker tables, each seen each way.
using TableAndWay = std::tuple<GameType, Way>;

std::string NameOfCase(const testing::TestParamInfo<TableAndWay>& info) {
    constexpr const char* Ways[] = {"Seated", "SeatedByTap", "Watching"};
    return NameOfGame(testing::TestParamInfo<GameType>(std::get<0>(info.param), info.index)) + "_" +
           Ways[static_cast<int>(std::get<1>(info.param))];
}

/// Every banker's coin shown now, and what is wrong with each.
QStringList ShownCoins(AppDriver& app, int& shown) {
    return BankerMarkFaults(*app.GetStage().GetWindow().Canvas().Item(), CanvasRect(*app.Find("topBar").Item()), shown);
}

struct BankerMarkPlace : testing::TestWithParam<TableAndWay> {};

/// At every banker table, seated or watching, in the middle of a round, as the losers pay and at the result, the
/// banker's coin stands in its one place beside its seat's picture, over nothing and under nothing.
TEST_P(BankerMarkPlace, StandsBesideThePictureOverNothingAndUnderNothing) {
    const auto [game, way] = GetParam();
    AppDriver app;
    AutoPlayer player(app);
    if (way == Way::Seated)
        app.Sit(game);
    else if (way == Way::SeatedByTap)
        app.SitAtOneOf(game, {3, 2, 1, 4});
    else
        app.Watch(game);
    int shown = 0;
    player.PlayToMidRound();
    EXPECT_EQ(ShownCoins(app, shown).join('\n').toStdString(), "") << "mid-round";
    player.PlayToALoss();
    EXPECT_EQ(ShownCoins(app, shown).join('\n').toStdString(), "") << "as the losers pay";
    player.PlayToResult();
    EXPECT_EQ(ShownCoins(app, shown).join('\n').toStdString(), "") << "at the result";
    EXPECT_GE(shown, 3) << "a banker's coin at every moment";
}

constexpr GameType BankerTables[] = {GameType::BandarSakong,         GameType::Ceme,        GameType::CemeAdu,
                                     GameType::DominoDealer,         GameType::CapsaDealer, GameType::BaccaratDealer,
                                     GameType::ThreeCardPokerDealer, GameType::PokerDealer};

/// Each table seated and watched; and seated by taps where the site leaves a seat free for it.
std::vector<TableAndWay> Cases() {
    std::vector<TableAndWay> cases;
    for (const GameType game : BankerTables) {
        cases.emplace_back(game, Way::Seated);
        if (game != GameType::BaccaratDealer)
            cases.emplace_back(game, Way::SeatedByTap);
        cases.emplace_back(game, Way::Watching);
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(, BankerMarkPlace, testing::ValuesIn(Cases()), NameOfCase);

} // namespace
} // namespace Nimbra::Testing
