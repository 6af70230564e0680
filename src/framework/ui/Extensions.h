#pragma once

#include "engine/core/Decimal.h"

#include <QString>

class QDateTime;

/// Number texts and rounding. The format is the same in every language: "-1,234.50".
namespace Nimbra::Extensions {

/// The grouped amount, or integer, with `decimalPlaces` decimals. The rest is cut, except that the amount is first
/// rounded two places further down: with two decimals 0.999 is "0.99" and 0.99996 is "1.00".
QString ToStringWithCommas(const Decimal& target, int decimalPlaces = 0);
/// With two decimals, or none.
QString ToStringWithCommas(const Decimal& target, bool isDecimal);
/// Reads what ToStringWithCommas wrote or a player typed, with or without the commas.
std::optional<Decimal> ParseWithCommas(QString text);

/// The short form for a small button: "999", "1.2K", "123K", "1.3M", "1,000M".
QString FormatThousandWithK(std::int64_t target);

/// Rounded down, toward negative infinity, to two decimals.
Decimal Truncate(const Decimal& target);
QString ToStringTruncate(const Decimal& target);

/// "2024-03-07 9:5:3": the time is not padded.
QString FormatTime(const QDateTime& time);

/// The nearest multiple of a positive `step`, halves going up; 0 for a value below 1.
std::int64_t Closest(std::int64_t value, std::int64_t step);

/// Closest with its step fixed, as in `Closest1000(2500)`.
struct ClosestStep {
    std::int64_t Step;
    std::int64_t operator()(std::int64_t value) const { return Closest(value, Step); }
};

inline constexpr ClosestStep Closest10{10};
inline constexpr ClosestStep Closest50{50};
inline constexpr ClosestStep Closest100{100};
inline constexpr ClosestStep Closest500{500};
inline constexpr ClosestStep Closest1000{1000};
inline constexpr ClosestStep Closest5000{5000};
inline constexpr ClosestStep Closest10000{10000};
inline constexpr ClosestStep Closest50000{50000};

/// Whichever of `a` and `b` is nearer to `value`; 0 when they are equally near.
std::int32_t Closer(std::int32_t value, std::int32_t a, std::int32_t b);

} // namespace Nimbra::Extensions
