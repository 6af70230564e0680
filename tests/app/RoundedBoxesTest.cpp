#include "engine/platform/Localization.h"
#include "engine/scene/Stage.h"
#include "lobby/Games.h"
#include "player/AutoPlayer.h"
#include "player/TableChat.h"
#include "support/LayoutCheck.h"

#include <QQuickItem>

namespace Nimbra::Testing {
namespace {

/// A table of each family.
constexpr GameType OfEachFamily[] = {
    GameType::Poker,       GameType::DominoPlayer, GameType::ThreeCardPokerDealer,
    GameType::CapsaPlayer, GameType::BigTwo,       GameType::PokerDealer,
    GameType::Baccarat,    GameType::SuperTen,     GameType::BandarSakong,
};

struct RoundedBoxes : testing::TestWithParam<GameType> {};

/// Every opaque rounded box of the table, the seats' plates, the score panels, the bubbles, the countdown's pill and
/// the buttons, with items of their own or without, is drawn whole at 1024 x 768, whose scale puts a box's edges
/// between pixels: in the middle of a round, while every other seat has a line to say, and at its result, nothing
/// under a box shows through its face.
TEST_P(RoundedBoxes, AreDrawnWholeAtAScaleBetweenPixels) {
    for (const char* language : {"PT", "CN", "TH"}) {
        SCOPED_TRACE(language);
        AppDriver app;
        Localization::Instance().SetLanguage(QString(language));
        AutoPlayer player(app);
        app.Sit(GetParam());
        QQuickItem& canvas = *app.GetStage().GetWindow().Canvas().Item();
        player.PlayToMidRound();
        // Every other seat says a line, so that the bubbles are read too.
        for (int turn = 0; turn < 9; ++turn)
            SayAtAnOpponentsSeat(app, GetParam(), turn, "Boa sorte a todos!");
        app.Step();
        QImage shot = app.Grab({1024, 768}, "mid-round");
        EXPECT_EQ(SeamsInBoxes(canvas, shot).join(u'\n').toStdString(), "") << "in the middle of a round";
        player.PlayToResult();
        shot = app.Grab({1024, 768}, "result");
        EXPECT_EQ(SeamsInBoxes(canvas, shot).join(u'\n').toStdString(), "") << "at the result";
    }
    Localization::Instance().SetLanguage(Language::EN);
}

INSTANTIATE_TEST_SUITE_P(, RoundedBoxes, testing::ValuesIn(OfEachFamily), NameOfGame);

} // namespace
} // namespace Nimbra::Testing
