/*
 * Drives AmountModel through button presses, slider fractions, direct sets and typed text, and
 * compares the value, fraction or text that comes out. Each test builds its own model and sets
 * range and step before it acts, because both shape the later results.
 */
#include "framework/ui/AmountModel.h"

#include <gmock/gmock.h>

namespace Nimbra {
namespace {

TEST(AmountModel, StepsAndDragsSnapUpYetReachBothEnds) {
    AmountModel amount;
    amount.SetRange(1500, 5200);
    amount.SetStep(1000);

    // From 1500 a press adds 1000 and snaps 2500 up to 3000. On the way down, 5200 becomes 4200
    // and snaps up to 5000. The ends need not be multiples of the step.
    std::vector<std::int64_t> visited;
    for (int press = 0; press < 10; ++press) {
        press < 5 ? amount.Increase() : amount.Decrease();
        visited.push_back(amount.Value.Get());
    }
    EXPECT_THAT(visited, testing::ElementsAre(3000, 4000, 5000, 5200, 5200, 5000, 4000, 3000, 2000, 1500));

    for (const auto& [fraction, expected] : {std::pair{0.01, 2000}, {0.0, 1500}, {0.5, 4000}, {0.99, 5200}}) {
        amount.Slide(fraction);
        EXPECT_EQ(amount.Value.Get(), expected) << fraction;
    }
}

TEST(AmountModel, LargeAmountsStayExact) {
    AmountModel amount;
    amount.SetStep(50'000);
    // The first wallet is no multiple of the step, the second is one more than 2^53 and so has no
    // exact double, and the third would overflow if the step were added before clamping.
    for (const std::int64_t wallet : {20'000'003L, 9'007'199'254'740'993L, std::numeric_limits<std::int64_t>::max()}) {
        amount.SetAmountRange(10, wallet);
        amount.Slide(1);
        amount.Increase();
        EXPECT_EQ(amount.Amount(), wallet);
        EXPECT_EQ(amount.Fraction(), 1);
    }
    amount.SetDecimalMode(true);
    amount.SetAmountRange(1, "79228162514264337593543950335"_m);
    EXPECT_EQ(amount.Maximum(), std::numeric_limits<std::int64_t>::max());
}

TEST(AmountModel, SubscribersNeverHearAValueOutsideTheRange) {
    AmountModel amount;
    amount.SetRange(100, 200);
    Scope scope;
    std::vector<std::int64_t> heard;
    amount.Value.Subscribe(scope, [&](std::int64_t value) { heard.push_back(value); });

    // The 100 was already heard on subscribing. 900 is clamped to 200 before anyone is told, and a
    // range whose maximum lies below its minimum settles on the maximum, 3766. The last two calls
    // change nothing, so nobody hears them.
    amount.Value.Set(900);
    amount.SetRange(1000, 2000);
    amount.SetRange(4000, 3766);
    amount.Slide(0);
    amount.Decrease();
    EXPECT_THAT(heard, testing::ElementsAre(100, 200, 1000, 3766));
}

TEST(AmountModel, TakesTheAmountThatWasTyped) {
    // Typed amounts are clamped to 10 to 5000 but not snapped to the step of 1000. Thai digits
    // count as digits, stray letters are skipped, and surplus decimals are cut, not rounded.
    const struct {
        bool UseDecimal;
        const char* Typed;
        Decimal Amount;
        const char* Text;
    } cases[] = {
        {false, "1,501", 1501, "1,501"},
        {false, "3", 10, "10"},
        {false, "x๒๐y", 20, "20"},
        {false, "99999999999999999999999999999999999", 5000, "5,000"},
        {true, "1,234.5", "1234.5"_m, "1,234.50"},
        {true, "12", 12, "12.00"},
        {true, "12.349", "12.34"_m, "12.34"},
        {true, ".5", 10, "10.00"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.Typed);
        AmountModel amount;
        amount.SetDecimalMode(expected.UseDecimal);
        amount.SetAmountRange(10, 5000);
        amount.SetStep(1000);
        EXPECT_TRUE(amount.Type(expected.Typed));
        // Text without a digit is refused and must leave the amount typed before it untouched.
        EXPECT_FALSE(amount.Type("abc"));
        EXPECT_EQ(amount.Amount(), expected.Amount);
        EXPECT_EQ(amount.Text(), expected.Text);
    }
}

} // namespace
} // namespace Nimbra
