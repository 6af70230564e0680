#include "framework/ui/PlayNowPlacement.h"

#include <gtest/gtest.h>

#include <vector>

namespace Nimbra {
namespace {

/// A list from 700 to 1268 across, its foot at 640, that wants a top at 324 for its title, headings and three lines,
/// under a top bar that ends at 80.
constexpr UpwardList List{.Left = 700,
                          .Right = 1268,
                          .Foot = 640,
                          .Natural = 324,
                          .Ceiling = 80,
                          .Gap = 8,
                          .BareHeight = 272,
                          .LineHeight = 64};

/// A part within the list's span, from `top` to `bottom`.
constexpr ScreenBox Within(double top, double bottom) {
    return {.Left = 1000, .Top = top, .Width = 148, .Height = bottom - top};
}

TEST(PlayNowPlacement, TheTopCoversEachPartWholeOrStopsBelowIt) {
    struct Case {
        const char* What;
        std::vector<ScreenBox> Parts;
        double Top;
    };
    const Case cases[] = {
        {"nothing under the list", {}, 324},
        {"a plate wholly under the natural top", {Within(400, 542)}, 324},
        {"a plate beside the list", {{.Left = 500, .Top = 300, .Width = 148, .Height = 142}}, 324},
        {"a plate cut a little: rises over it", {Within(300, 442)}, 292},
        {"a plate cut far below its top: stops below it, every line in sight", {Within(200, 342)}, 350},
        {"a plate over the list's side: stops below it, over fewer lines",
         {{.Left = 650, .Top = 300, .Width = 148, .Height = 142}},
         450},
        {"a plate over the side close above the button: as high as it may",
         {{.Left = 650, .Top = 500, .Width = 148, .Height = 120}},
         80},
        {"a tall plate, with no room below it: rises however far it must", {Within(150, 520)}, 142},
        {"a plate that reaches above the top bar: stops below it", {Within(60, 340)}, 348},
        {"two plates, one above the other: rises over both", {Within(300, 442), Within(250, 296)}, 242},
    };
    for (const Case& test : cases)
        EXPECT_EQ(TopClearOf(test.Parts, List), test.Top) << test.What;
}

} // namespace
} // namespace Nimbra
