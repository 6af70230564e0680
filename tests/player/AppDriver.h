#pragma once

#include "lobby/Games.h"
#include "site/TableDriver.h"
#include "standin/lobby/LobbyDesk.h"
#include "support/FakeSettings.h"

namespace Nimbra::Testing {

/// The seventeen kinds of table, for `INSTANTIATE_TEST_SUITE_P`.
std::vector<GameType> EveryGame();
std::string NameOfGame(const testing::TestParamInfo<GameType>& game);

/// `usual` in ./test, and `thorough` when NIMBRA_SOAK is set.
int Effort(int usual, int thorough);

/// The whole app against the whole stand-in site.
class AppDriver : private FakeSettings, public TableDriver {
public:
    explicit AppDriver(std::uint32_t seed = 1);

    /// Opens the game's table with a seat and plenty of chips, or as a viewer.
    void Sit(GameType game, const QString& agent = "global");
    void Watch(GameType game, const QString& agent = "global");
    /// Watches the game's table and sits down by taps, with the least buy-in, at the first of `seats` that is free
    /// (waiting for one to be).
    void SitAtOneOf(GameType game, std::initializer_list<int> seats);
    void OpenLobby(GameType game);

    /// Drops the records that the fakes keep, so that a long run measures the client and not them.
    void ForgetHistory();

private:
    StandIn::LobbyDesk _desk{SiteClock, Site};
};

} // namespace Nimbra::Testing
