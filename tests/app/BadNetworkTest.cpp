#include "framework/packets/OpCodes.h"
#include "player/AutoPlayer.h"

#include <set>

namespace Nimbra::Testing {
namespace {

/// One evening at a table, which is the same each time up to the moment when the connection is cut.
class Evening : private Scope {
public:
    explicit Evening(GameType game) {
        App.Sit(game);
        App.Wire().OnReceived.Subscribe(static_cast<Scope&>(*this), [this](const QByteArray& frame) {
            // The answers to pings and polls repeat themselves, and are no step of the round.
            const auto message = IncommingMessage::Parse(frame);
            _hasNews |= message.Flags == 0 && std::exchange(_lastOfOp[message.OpCode], frame) != frame;
        });
        PlayRounds(1); // The player may have arrived in the middle of this one.
    }

    /// Plays to the next frame in which the server said something new. False once the round has ended.
    bool NextStep() {
        for (_hasNews = false; !_hasNews && Rounds() == 1;)
            Step();
        return Rounds() == 1;
    }

    void PlayRounds(int count) {
        const Seconds limit = App.Clock.Now() + count * 600s;
        for (const int end = Rounds() + count; Rounds() < end; Step())
            Require(App.Clock.Now() < limit, "The round does not end.");
    }

    AppDriver App;
    AutoPlayer Player{App};
    /// What the client has sent without a tap.
    std::set<std::pair<int, QByteArray>> Unprompted;
    /// The most messages of one op that a single tap has sent.
    int MostPerTap = 0;

private:
    int Rounds() { return App.ServerTable().RoundsPlayed(); }

    void Step() {
        const std::size_t before = App.Sent().size();
        const bool hasTapped = Player.Step();
        std::map<int, int> counts;
        for (const IncommingMessage& sent : std::span(App.Sent()).subspan(before)) {
            if (hasTapped)
                MostPerTap = std::max(MostPerTap, ++counts[sent.OpCode]);
            else if (sent.Op<GameClientToGameServer>() != GameClientToGameServer::Reconnect)
                Unprompted.emplace(sent.OpCode, sent.AsBytes());
        }
    }

    std::map<int, QByteArray> _lastOfOp;
    bool _hasNews = false;
};

struct BadNetwork : testing::TestWithParam<GameType> {};

TEST_P(BadNetwork, ACutAtAnyStepEndsAtAnAgreeingTableOrAWayOut) {
    int steps = 0;
    std::set<std::pair<int, QByteArray>> usual;
    int usualPerTap = 0;
    {
        Evening undisturbed(GetParam());
        while (undisturbed.NextStep())
            ++steps;
        undisturbed.PlayRounds(2);
        usual = undisturbed.Unprompted;
        usualPerTap = undisturbed.MostPerTap;
    }

    const int stride = Effort(steps / 2 + 1, 1);
    int reconnections = 0;
    int exits = 0;
    for (int cutAt = stride / 2; cutAt < steps; cutAt += stride) {
        SCOPED_TRACE(testing::Message() << "cut at step " << cutAt << " of " << steps);
        Evening evening(GetParam());
        for (int step = 0; step <= cutAt; ++step)
            evening.NextStep();
        evening.App.Cut();
        if (!evening.App.IsShown("reconnectingDialog")) {
            EXPECT_TRUE(evening.Player.FindTheWayOut());
            ++exits;
            continue;
        }
        evening.PlayRounds(1);
        EXPECT_FALSE(evening.App.IsShown("reconnectingDialog"));
        EXPECT_TRUE(evening.Player.AgreesWithTheServer());
        EXPECT_THAT(evening.Unprompted, testing::Each(testing::AnyOfArray(usual.begin(), usual.end())));
        EXPECT_LE(evening.MostPerTap, usualPerTap);
        ++reconnections;
    }
    std::cout << "Of " << steps << " steps, " << reconnections << " cuts reconnected and " << exits << " led out\n";
}

INSTANTIATE_TEST_SUITE_P(, BadNetwork, testing::ValuesIn(EveryGame()), NameOfGame);

} // namespace
} // namespace Nimbra::Testing
