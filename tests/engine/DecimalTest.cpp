/*
 * Checks Decimal against exact fractions from Boost. Random operands are built from raw words,
 * Exact turns them into fractions, and Nearest rounds the exact result of each operation to what a
 * Decimal can hold, so that ExpectNearest can demand that very value or an overflow error. Tables
 * of fixed cases cover what comparing values cannot show, such as the places a result keeps.
 */
#include "engine/core/Decimal.h"

#include <boost/multiprecision/cpp_int.hpp>
#include <gtest/gtest.h>

#include <limits>
#include <random>

namespace Nimbra {
namespace {

using Whole = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>, boost::multiprecision::et_off>;
using Rational =
    boost::multiprecision::number<boost::multiprecision::cpp_rational_backend, boost::multiprecision::et_off>;

static_assert(std::convertible_to<std::int64_t, Decimal> && !std::constructible_from<Decimal, double>);

// This is 2^96 - 1, the largest magnitude that three 32-bit words can hold.
const char* const Largest = "79228162514264337593543950335";

Rational Exact(const Decimal& value) {
    const auto words = value.ToWords();
    const Whole magnitude = Whole(words.Hi) << 64 | Whole(words.Mid) << 32 | words.Lo;
    // The fraction is reduced, so 150/100 and 15/10 both become 3/2 and the number of places plays
    // no part in comparisons.
    return {value.IsNegative() ? -magnitude : magnitude, pow(Whole(10), value.Scale())};
}

/// The nearest value that a Decimal can hold, ties to even; empty when there is none.
std::optional<Rational> Nearest(const Rational& exact) {
    const Whole top = abs(numerator(exact));
    const Whole bottom = denominator(exact);
    // The most places are tried first, so the first fit is the most precise. Each scale rounds the
    // exact value afresh, since rounding an already rounded number could go the wrong way.
    for (int scale = Decimal::MaxScale; scale >= 0; --scale) {
        const Whole unit = pow(Whole(10), scale);
        Whole units = top * unit / bottom;
        const Whole twiceTheRest = top * unit % bottom * 2;
        // Doubling the rest compares it with one half in whole numbers. At scale 0, 5/2 gives 2
        // units and a tie, and stays at the even 2; 7/2 gives 3 units and a tie, and goes up to 4.
        if (twiceTheRest > bottom || (twiceTheRest == bottom && units % 2 == 1))
            ++units;
        // The check follows the rounding, so a carry up to 2^96 is caught as well and sends the
        // loop to the next lower scale.
        if (units >> 96 == 0)
            return Rational(units * exact.sign(), unit);
    }
    return std::nullopt;
}

Decimal RandomAmount(std::mt19937& random) {
    const auto word = [&](bool used) { return used ? static_cast<std::uint32_t>(random() >> random() % 32) : 0; };
    const auto width = random() % 3;
    // About half of the amounts get 0 to 2 places, the rest anything up to MaxScale.
    const auto scale = random() % (random() % 2 == 0 ? 3 : Decimal::MaxScale + 1);
    // Bit 31 holds the sign and the bits from 16 upwards hold the scale.
    const auto flags = static_cast<std::uint32_t>(random() % 2 << 31 | scale << 16);
    return Decimal::FromWords({word(true), word(width > 0), word(width > 1), flags}).value();
}

// The operation comes as a function so that it runs inside the assertion, where an overflow can be
// caught.
void ExpectNearest(const Rational& exact, const std::function<Decimal()>& compute) {
    if (const auto nearest = Nearest(exact))
        EXPECT_TRUE(Exact(compute()) == *nearest) << compute() << " is not " << nearest->str();
    else
        EXPECT_THROW(compute(), std::overflow_error);
}

TEST(Decimal, AgreesWithExactRationalsOnRandomAmounts) {
    // The fixed seed makes a failing round come back on the next run.
    std::mt19937 random(7);
    for (int round = 0; round < 500; ++round) {
        const Decimal a = RandomAmount(random);
        const Decimal b = RandomAmount(random);
        const Rational x = Exact(a);
        const Rational y = Exact(b);
        SCOPED_TRACE(testing::Message() << a << " and " << b);

        EXPECT_EQ(a < b, x < y);
        EXPECT_EQ(Decimal::Parse(a.ToString()), a);
        ExpectNearest(x + y, [&] { return a + b; });
        ExpectNearest(x - y, [&] { return a - b; });
        ExpectNearest(x * y, [&] { return a * b; });
        if (b.IsZero())
            continue;
        const Rational quotient = x / y;
        ExpectNearest(quotient, [&] { return a / b; });
        // Whole division drops the fraction towards zero, so the remainder takes the sign of the
        // dividend: -7.5 / 2 is -3.75, cut to -3, which leaves -1.5.
        ExpectNearest(x - y * Rational(numerator(quotient) / denominator(quotient)), [&] { return a % b; });
    }
}

TEST(Decimal, ResultsHaveTheExpectedPlaces) {
    // The results are compared as text, because equality ignores trailing zeros.
    const std::pair<Decimal, const char*> cases[] = {
        {"1.50"_m + 1, "2.50"},
        {"1.5"_m - "1.50"_m, "0.00"},
        {"1.5"_m * "-0.20"_m, "-0.300"},
        {Decimal(12'345) / 1000, "12.345"},
        {Decimal(12'000) / 1000, "12"},
        {"3.00"_m / 2, "1.50"},
        {Decimal(1) / "0.01"_m, "100"},
        {Decimal(2) / 3, "0.6666666666666666666666666667"},
        {"-7.5"_m % 2, "-1.5"},
        {"-1.239"_m.Truncate(2), "-1.23"},
        {"-0.5"_m.Truncate(), "0"},
        {"2.5"_m.Round(), "2"},
        {"-3.5"_m.Round(), "-4"},
        {"-2.345"_m.Round(2, Rounding::HalfAwayFromZero), "-2.35"},
        {"1.5"_m.Round(3), "1.5"},
        {"-0.1"_m.Floor(), "-1"},
        {"0.1"_m.Ceiling(), "1"},
        {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
        {" +.5 "_m, "0.5"},
        {"0.00000000000000000000000000005"_m, "0.0000000000000000000000000000"},
        {"0.0000000000000000000000000000500001"_m, "0.0000000000000000000000000001"},
        {"79228162514264337593543950335.4"_m, Largest},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(value.ToString().toStdString(), text);
    EXPECT_EQ("1.50"_m, "1.5"_m);
    EXPECT_DOUBLE_EQ("-12.25"_m.ToDouble(), -12.25);
}

TEST(Decimal, WhatDoesNotFitIsAnErrorAndNeverAWrongAmount) {
    // The sum is a tie between 2^96 - 1, which is odd, and 2^96, so rounding to even picks the one
    // that does not fit.
    EXPECT_THROW(Decimal::Parse(QString(Largest)).value() + "0.5"_m, std::overflow_error);
    EXPECT_THROW(Decimal(1) / "0.00"_m, std::domain_error);
    EXPECT_THROW(Decimal(1) % 0, std::domain_error);
    // The fraction is dropped before the range is checked, so this still fits.
    EXPECT_EQ("-2147483648.9"_m.ToInt32(), std::numeric_limits<std::int32_t>::min());
    EXPECT_THROW("2147483648"_m.ToInt32(), std::overflow_error);
    EXPECT_THROW("9223372036854775808"_m.ToInt64(), std::overflow_error);

    for (const char* text : {"", "-", ".", "1.2.3", "1,000", "1e3", "--1", "1 2", "٣", "79228162514264337593543950336"})
        EXPECT_FALSE(Decimal::Parse(QString(text))) << text;
    // In turn: a scale of 29, one more than allowed, then a bit below the scale and a bit between
    // scale and sign, which must both be clear.
    for (const std::uint32_t flags : {0x001D'0000U, 0x0000'0001U, 0x4000'0000U})
        EXPECT_FALSE(Decimal::FromWords({.Lo = 1, .Flags = flags})) << flags;
}

TEST(Decimal, NegativeZeroKeepsItsWordsAndIsZero) {
    const Decimal zero = Decimal::FromWords({.Flags = 0x8001'0000}).value();
    EXPECT_EQ(zero.ToWords().Flags, 0x8001'0000);
    EXPECT_EQ(zero, 0);
    EXPECT_EQ(zero.ToString(), "0.0");
}

} // namespace
} // namespace Nimbra
