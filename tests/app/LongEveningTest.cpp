#include "engine/scene/Stage.h"
#include "framework/SceneNames.h"
#include "player/AutoPlayer.h"
#include "support/ItemSearch.h"

#include <malloc.h>
#include <sys/resource.h>

namespace Nimbra::Testing {
namespace {

/// Watches what could pile up over the last nine tenths of a run, once the first has filled the caches: the highest
/// figure of the last tenth may be less than 5% above that of the second.
class Growth {
public:
    Growth(AppDriver& app, int samples) : _app(app), _samples(samples) {}

    void Sample(int index) {
        _app.ForgetHistory();
        const auto tenth = static_cast<std::size_t>(index * 10 / _samples);
        const std::size_t connections =
            _app.Site.Master.Frames().ConnectionCount() + _app.Site.GameServer.Frames().ConnectionCount();
        const std::pair<const char*, std::size_t> figures[] = {
            {"heap bytes", mallinfo2().uordblks},
            {"nodes", Descendants(*_app.GetStage().GetWindow().Canvas().Item()).size()},
            {"connections", connections},
            {"subscriptions", Detail::Handlers::TotalCount()}};
        for (const auto& [name, figure] : figures) {
            std::size_t& highest = _highest[name][tenth];
            highest = std::max(highest, figure);
        }
    }

    /// Prints each figure's highest in every tenth, and its growth from the second tenth to the last.
    void ExpectLevel() const {
        for (const auto& [name, highest] : _highest) {
            const auto start = static_cast<double>(std::max<std::size_t>(highest[1], 1));
            const double growth = 100.0 * (static_cast<double>(highest.back()) - start) / start;
            std::printf("%-13s %+6.2f%% (under 5%%):", name.c_str(), growth);
            for (const std::size_t figure : highest)
                std::printf(" %zu", figure);
            std::printf("\n");
            EXPECT_LT(growth, 5.0) << name;
        }
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("peak resident %ld MB\n", usage.ru_maxrss / 1024);
    }

private:
    AppDriver& _app;
    int _samples;
    std::map<std::string, std::array<std::size_t, 10>> _highest;
};

/// A few rounds are too few to level off, so ./test checks only the money.
bool IsLongRun() {
    return Effort(0, 1) == 1;
}

struct LongEvening : testing::TestWithParam<GameType> {};

TEST_P(LongEvening, TheMoneyAgreesAfterEveryRoundAndNothingPilesUp) {
    const int rounds = Effort(3, 1000);
    AppDriver app;
    AutoPlayer player(app);
    Growth growth(app, rounds);
    app.Sit(GetParam());
    for (int round = 0; round < rounds; ++round) {
        player.PlayRound();
        ASSERT_TRUE(player.AgreesWithTheServer()) << "after round " << round;
        growth.Sample(round);
    }
    std::printf("the money shown agreed with the server's after each of %d rounds\n", rounds);
    if (IsLongRun())
        growth.ExpectLevel();
}

INSTANTIATE_TEST_SUITE_P(, LongEvening, testing::ValuesIn(EveryGame()), NameOfGame);

TEST(LongEveningOfTrips, EveryTableIsReachedFromTheLobbyAndLeftAgain) {
    const std::vector<GameType> games = EveryGame();
    const int trips = Effort(static_cast<int>(games.size()), 200);
    AppDriver app;
    AutoPlayer player(app);
    Growth growth(app, trips);
    for (int trip = 0; trip < trips; ++trip) {
        const GameType game = games[static_cast<std::size_t>(trip) % games.size()];
        SCOPED_TRACE(MainClient::FindGame(game)->Name);
        app.OpenLobby(game);
        app.Tap("roomRow/Button_ViewTable");
        app.UntilScene(MainClient::FindGame(game)->SceneName(), 1s);
        app.Pass(8s);
        ASSERT_TRUE(player.FindTheWayOut());
        app.UntilShown("roomRow");
        growth.Sample(trip);
    }
    std::printf("%d trips from the lobby to a table and back\n", trips);
    if (IsLongRun())
        growth.ExpectLevel();
}

} // namespace
} // namespace Nimbra::Testing
