/*
 * Turns amounts into display text and back, and rounds to multiples of a step. Grouped text is
 * built from the digits of the absolute value, and the sign goes in front last. The short K and M
 * forms rest on that grouping and on Closest, so a change to either shows there too.
 */
#include "framework/ui/Extensions.h"

#include <QDateTime>

#include <cstdlib>
#include <limits>

namespace Nimbra::Extensions {
namespace {

constexpr int GroupSize = 3;
constexpr std::int64_t Thousand = 1000;
constexpr std::int64_t Million = Thousand * Thousand;

/// `value` in thousands: to one decimal below a hundred of them, and cut to a whole number from there.
QString InThousands(std::int64_t value) {
    if (value >= 100 * Thousand)
        return ToStringWithCommas(value / Thousand);
    // Rounding comes before the division: 1,250 goes to 1,300, then to 13 tenths, then to 1.3.
    const std::int64_t tenths = Closest100(value) / 100;
    return (Decimal(tenths) / 10).ToString();
}

} // namespace

QString ToStringWithCommas(const Decimal& target, int decimalPlaces) {
    const Decimal shown = decimalPlaces == 0
                              ? target.Truncate()
                              : target.Round(decimalPlaces + 2, Rounding::HalfAwayFromZero).Truncate(decimalPlaces);
    const QString digits = shown.Abs().ToString();
    QString text = digits.section(u'.', 0, 0);
    // Going from the right keeps the remaining positions valid, and stopping above 0 avoids a
    // leading comma: 123456 becomes 123,456.
    for (qsizetype position = text.size() - GroupSize; position > 0; position -= GroupSize)
        text.insert(position, u',');
    // For a whole number the section is empty, so the padding alone supplies the zeros.
    if (decimalPlaces > 0)
        text += u'.' + digits.section(u'.', 1).leftJustified(decimalPlaces, u'0');
    return shown.IsNegative() ? u'-' + text : text;
}

QString ToStringWithCommas(const Decimal& target, bool isDecimal) {
    return ToStringWithCommas(target, isDecimal ? 2 : 0);
}

std::optional<Decimal> ParseWithCommas(QString text) {
    return Decimal::Parse(text.remove(u','));
}

QString FormatThousandWithK(std::int64_t target) {
    if (target < Thousand)
        return ToStringWithCommas(target);
    if (target < Million)
        return InThousands(target) + u'K';
    // Whole thousands are cut first: 1,249,999 counts as 1,249 and gives 1.2M.
    return InThousands(target / Thousand) + u'M';
}

Decimal Truncate(const Decimal& target) {
    return (target * 100).Floor() / 100;
}

QString ToStringTruncate(const Decimal& target) {
    return Truncate(target).ToString();
}

QString FormatTime(const QDateTime& time) {
    return time.toString(u"yyyy-MM-dd H:m:s");
}

std::int64_t Closest(std::int64_t value, std::int64_t step) {
    if (value <= 0)
        return 0;
    const std::int64_t remainder = value % step;
    const std::int64_t below = value - remainder;
    const bool hasRoomAbove = below <= std::numeric_limits<std::int64_t>::max() - step;
    // Comparing with the rest of the step avoids doubling the remainder. Where the multiple above
    // would overflow, the lower one stands.
    return remainder >= step - remainder && hasRoomAbove ? below + step : below;
}

std::int32_t Closer(std::int32_t value, std::int32_t a, std::int32_t b) {
    // Widened first, since the difference of two 32-bit values may not fit in 32 bits.
    const std::int64_t toA = std::abs(std::int64_t{a} - value);
    const std::int64_t toB = std::abs(std::int64_t{b} - value);
    if (toA == toB)
        return 0;
    return toA < toB ? a : b;
}

} // namespace Nimbra::Extensions
