/*
 * Checks the small helpers behind the user interface: formatting and rounding of amounts,
 * collections, visibility on screen, picture scaling and edit distance. Most are plain functions
 * compared with expected values, chosen at the edges where rounding, signs or overflow could go
 * wrong. The visibility test alone opens a scene.
 */
#include "framework/ui/Extensions.h"
#include "framework/ui/Collections.h"
#include "framework/ui/LevenshteinDistance.h"
#include "framework/ui/UIExtensions.h"
#include "support/Driver.h"

#include <QDateTime>
#include <gtest/gtest.h>

#include <limits>

namespace Nimbra::Extensions {
namespace {

constexpr auto Int64Max = std::numeric_limits<std::int64_t>::max();

TEST(Extensions, AmountsAreGroupedAndCut) {
    // Two decimals are cut, so 0.999 gives 0.99, yet 0.99995 gives 1.00, which fits rounding to
    // four places before the cut. Whole amounts are cut outright. A negative amount that ends up
    // as zero loses its sign.
    const std::tuple<Decimal, bool, const char*> cases[] = {
        {"1234567.891"_m, true, "1,234,567.89"},
        {"0.999"_m, true, "0.99"},
        {"0.99995"_m, true, "1.00"},
        {"-1234.5"_m, true, "-1,234.50"},
        {"-0.001"_m, true, "0.00"},
        {5, true, "5.00"},
        {"-123456.9"_m, false, "-123,456"},
        {"0.999999"_m, false, "0"},
        {"-0.5"_m, false, "0"},
        {Int64Max, false, "9,223,372,036,854,775,807"},
        {"79228162514264337593543950335"_m, true, "79,228,162,514,264,337,593,543,950,335.00"},
    };
    for (const auto& [amount, isDecimal, text] : cases)
        EXPECT_EQ(ToStringWithCommas(amount, isDecimal).toStdString(), text);
    EXPECT_EQ(ParseWithCommas("-3,000,000,000.25"), "-3000000000.25"_m);
    EXPECT_EQ(ToStringTruncate("1003.999"_m), "1003.99");
    // This one rounds down and not towards zero, so a tiny negative amount becomes -0.01.
    EXPECT_EQ(ToStringTruncate("-0.001"_m), "-0.01");
}

TEST(Extensions, TheShortFormStaysInMillions) {
    // Below 100 units one decimal is kept with halves rounded up, so 1050 gives 1.1K. From 100
    // units on the rest is cut, so 999,999 gives 999K and never 1000K. Negative values are not
    // shortened.
    const std::pair<std::int64_t, const char*> cases[] = {
        {999, "999"},
        {-12'345, "-12,345"},
        {1049, "1K"},
        {1050, "1.1K"},
        {99'949, "99.9K"},
        {99'950, "100K"},
        {999'999, "999K"},
        {1'000'000, "1M"},
        {1'250'000, "1.3M"},
        {99'999'999, "100M"},
        {999'999'999, "999M"},
        {1'000'000'000, "1,000M"},
        {1'234'567'890'123, "1,234,567M"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(FormatThousandWithK(value).toStdString(), text);
}

TEST(Extensions, RoundingToAStepTakesHalvesUp) {
    EXPECT_EQ(Closest10(14), 10);
    EXPECT_EQ(Closest10(15), 20);
    EXPECT_EQ(Closest1000(3000), 3000);
    EXPECT_EQ(Closest50000(24'999), 0);
    EXPECT_EQ(Closest500(-900), 0);
    // The largest value ends in 807. Rounding up to 810 would overflow, so the result is the
    // multiple of ten below it.
    EXPECT_EQ(Closest10(Int64Max), Int64Max - 7);
    // The distance between the first two numbers is 4,000,000,000, more than a 32-bit int can
    // hold. Equal distances, as in the next line, give 0.
    EXPECT_EQ(Closer(2'000'000'000, -2'000'000'000, 1), 1);
    EXPECT_EQ(Closer(5, 4, 6), 0);
}

TEST(Extensions, OnlyTheDateIsPadded) {
    EXPECT_EQ(FormatTime(QDateTime({2024, 3, 7}, {9, 5, 3})), "2024-03-07 9:5:3");
}

TEST(Extensions, CollectionsMindRepeatsAndBounds) {
    std::vector items{1, 2, 1};
    EXPECT_TRUE(ScrambledEquals(items, std::vector{2, 1, 1}));
    EXPECT_FALSE(ScrambledEquals(items, std::vector{2, 2, 1}));
    // Removes just the first 1, which leaves 2 and 1.
    RemoveIfContains(items, 1);
    EXPECT_EQ(SubArray(items, 0, 2), (std::vector{2, 1}));
    // The last argument is a length: two items from index 1 would need three in all.
    EXPECT_THROW(SubArray(items, 1, 2), std::out_of_range);
    EXPECT_EQ(TryFirstOrDefault(items), 2);
    EXPECT_FALSE(TryFirstOrDefault(std::vector<int>{}));
    EXPECT_TRUE(IsNullOrEmpty(QString()) && IsNullOrWhiteSpace(u" \t") && !IsNullOrEmpty(items));
}

TEST(Extensions, TheScreensFarEdgesAreOffIt) {
    Testing::Driver app([](SceneCatalogue& scenes) { scenes.Add("EdgeScene", "FrameworkTests/EdgeScene"); });
    app.Open("EdgeScene");
    EXPECT_TRUE(IsFullyVisibleFrom(app.Find("bottomLeft")));
    EXPECT_EQ(CountCornersVisibleFrom(app.Find("topRight")), 1);
    EXPECT_FALSE(IsVisibleFrom(app.Find("beyond")));
    // The same box passes once a wider screen is given, so it was the screen's size that kept it
    // out.
    EXPECT_TRUE(IsFullyVisibleFrom(app.Find("beyond"), {1600, 720}));
}

TEST(Extensions, APictureIsCutRoundItsCentreAndBlended) {
    // Red tells a pixel's column and green its row, each times ten, so a result shows where it was
    // taken from.
    const auto gradient = [](int width, int height) {
        QImage image(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                image.setPixel(x, y, qRgb(x * 10, y * 10, 0));
        }
        return image;
    };
    // Five columns go on each side, so red runs from column 5 to column 14.
    const QImage wide = UIExtensions::ResampleAndCrop(gradient(20, 10), 10, 10);
    EXPECT_EQ(wide.pixel(0, 0), qRgb(50, 0, 0));
    EXPECT_EQ(wide.pixel(9, 9), qRgb(140, 90, 0));

    // The middle ten rows, 5 to 14, are doubled. Pixel 1 falls at 0.5 and mixes two neighbours. At
    // the far corner red stops at the last column, 9, while green still blends rows 14 and 15 into
    // 145.
    const QImage enlarged = UIExtensions::ResampleAndCrop(gradient(10, 20), 20, 20);
    EXPECT_EQ(enlarged.pixel(1, 1), qRgb(5, 55, 0));
    EXPECT_EQ(enlarged.pixel(19, 19), qRgb(90, 145, 0));
    EXPECT_TRUE(UIExtensions::ResampleAndCrop({}, 10, 10).isNull());
}

TEST(Extensions, EditDistance) {
    EXPECT_EQ(LevenshteinDistance::Compute(u"kitten", u"sitting"), 3);
    EXPECT_EQ(LevenshteinDistance::Compute(u"", u"ace"), 3);
    EXPECT_EQ(LevenshteinDistance::Compute(u"Aces", u"ace"), 2);
}

} // namespace
} // namespace Nimbra::Extensions
