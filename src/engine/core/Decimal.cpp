/*
 * Reckons with amounts as whole numbers: an amount is unpacked into a 512-bit count of its
 * smallest units, worked on there, and packed again into three 32-bit words and a word of flags.
 * `Wide` does both conversions. Sums, products, quotients and remainders return through `Fit`,
 * which gives up decimal places until the magnitude has 96 bits or fewer, and throws if none are
 * left to give. Truncating and rounding cannot enlarge the magnitude, so they go straight to
 * `Pack`.
 */
#include "engine/core/Decimal.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <stdexcept>

namespace Nimbra {
namespace {

/// Signed and of fixed width, so it never allocates. Wide enough for a magnitude times 10^57.
using Integer = boost::multiprecision::int512_t;

constexpr unsigned WordBits = 32;
constexpr unsigned MagnitudeBits = 3 * WordBits;

bool FitsMagnitude(const Integer& value) {
    // `msb` takes neither zero nor a negative number, hence the test and the `abs`. It counts bits
    // from 0, so 95 is the highest that fits.
    return value == 0 || msb(abs(value)) < MagnitudeBits;
}

// The cast would turn a negative exponent into a huge one, so callers pass only differences that
// they know to be zero or more.
Integer PowerOfTen(int exponent) {
    return pow(Integer(10), static_cast<unsigned>(exponent));
}

Integer DivideRounding(const Integer& dividend, const Integer& divisor, Rounding rounding) {
    if (divisor == 1)
        return dividend;
    const Integer quotient = dividend / divisor;
    // Comparing twice the remainder with the divisor finds the half without fractions: 25 / 10
    // leaves 5, doubled 10, a tie, while 27 / 10 leaves 7, doubled 14, past the half.
    const auto side = Integer(abs(dividend - quotient * divisor) * 2).compare(abs(divisor));
    // Half to even leaves the quotient only when it is odd: 25 / 10 stays 2, but 35 / 10 becomes
    // 4.
    const bool tieGoesOut = rounding == Rounding::HalfAwayFromZero || bit_test(abs(quotient), 0);
    // The direction comes from the operands, since a quotient of 0 has lost its sign: -7 / 10
    // gives 0 and has to become -1.
    if (side > 0 || (side == 0 && tieGoesOut))
        return quotient + dividend.sign() * divisor.sign();
    return quotient;
}

void RequireDivisor(const Decimal& divisor) {
    if (divisor.IsZero())
        throw std::domain_error("An amount was divided by zero");
}

void RequirePlaces(int places) {
    if (places < 0)
        throw std::invalid_argument("An amount cannot have a negative number of places");
}

template <class Whole>
Whole Narrow(const Integer& value) {
    if (value < std::numeric_limits<Whole>::min() || value > std::numeric_limits<Whole>::max())
        throw std::overflow_error("The amount is too large for a whole number");
    return value.convert_to<Whole>();
}

} // namespace

/// Moves between an amount and the count of its smallest units, in which all arithmetic is done.
struct Decimal::Wide {
    /// The amount times 10^scale, for a scale that is at least the amount's own.
    static Integer Units(const Decimal& value, int scale) {
        Integer units = value._words.Hi;
        units <<= 2 * WordBits;
        // `Mid` is widened first, because a 32-bit value cannot be shifted by 32 bits.
        units += std::uint64_t{value._words.Mid} << WordBits | value._words.Lo;
        if (scale > value.Scale())
            units *= PowerOfTen(scale - value.Scale());
        return value.IsNegative() ? -units : units;
    }

    static Integer Units(const Decimal& value) { return Units(value, value.Scale()); }

    /// The amount nearest to units / divisor / 10^scale. Each try rounds the exact value, so nothing is rounded twice.
    static std::optional<Decimal> TryFit(const Integer& units, int scale, Integer divisor = 1) {
        for (; scale >= 0; --scale, divisor *= 10) {
            // `continue` still runs the loop's step, so a scale of 30 comes down to 28 with the
            // divisor grown a hundredfold before anything is rounded.
            if (scale > MaxScale)
                continue;
            const Integer rounded = DivideRounding(units, divisor, Rounding::HalfEven);
            if (FitsMagnitude(rounded))
                return Pack(rounded, scale);
        }
        return std::nullopt;
    }

    static Decimal Fit(const Integer& units, int scale, const Integer& divisor = 1) {
        if (const auto value = TryFit(units, scale, divisor))
            return *value;
        throw std::overflow_error("The amount is too large");
    }

    // Keeps the low 96 bits and drops the rest, so the caller must bring a magnitude that fits and
    // a scale from 0 to 28.
    static Decimal Pack(const Integer& units, int scale) {
        const Integer magnitude = abs(units);
        const auto word = [&](unsigned index) {
            return static_cast<std::uint32_t>(magnitude >> (index * WordBits) & 0xFFFF'FFFFU);
        };
        // Zero gets no sign, so -0.4 rounded to a whole number is a plain 0.
        const std::uint32_t sign = units < 0 ? SignBit : 0;
        Decimal value;
        value._words = {word(0), word(1), word(2), sign | static_cast<std::uint32_t>(scale) << ScaleShift};
        return value;
    }
};

std::optional<Decimal> Decimal::FromWords(Words words) {
    Decimal value;
    value._words = words;
    // The scale's field has eight bits and can read up to 255, so its value is tested apart from
    // the stray bits.
    if ((words.Flags & ~(SignBit | ScaleBits)) != 0 || value.Scale() > MaxScale)
        return std::nullopt;
    return value;
}

std::optional<Decimal> Decimal::Parse(QStringView text) {
    text = text.trimmed();
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+'))
        text = text.sliced(1);

    const qsizetype point = text.indexOf(u'.');
    const QStringView whole = point < 0 ? text : text.first(point);
    const QStringView fraction = point < 0 ? QStringView() : text.sliced(point + 1);
    const auto isDigit = [](QChar character) { return character >= u'0' && character <= u'9'; };
    // A second sign, a second point or a blank inside the text fails here too, since none of them
    // is a digit.
    if ((whole.isEmpty() && fraction.isEmpty()) || !std::ranges::all_of(whole, isDigit) ||
        !std::ranges::all_of(fraction, isDigit))
        return std::nullopt;

    Integer units = 0;
    for (const QChar digit : whole) {
        units = units * 10 + digit.digitValue();
        // Tested after each digit, so that a long text is refused before it outgrows the 512 bits.
        if (!FitsMagnitude(units))
            return std::nullopt;
    }

    // One place more than can be kept decides the rounding. The rest only breaks a tie, so a single digit stands for
    // it.
    int scale = static_cast<int>(std::min<qsizetype>(fraction.size(), MaxScale + 1));
    for (const QChar digit : fraction.first(scale))
        units = units * 10 + digit.digitValue();
    // A 5 in the 29th place with only zeros after it is a tie and goes to even. With any other
    // digit further on, the added 1 puts it past the half.
    if (std::ranges::any_of(fraction.sliced(scale), [](QChar digit) { return digit != u'0'; })) {
        units = units * 10 + 1;
        ++scale;
    }
    return Wide::TryFit(negative ? -units : units, scale);
}

QString Decimal::ToString() const {
    // Padding to one digit more than the scale leaves a zero before the point: 5 units at scale 2
    // become "005", then "0.05".
    QString text = QString::fromStdString(Wide::Units(Abs()).str()).rightJustified(Scale() + 1, u'0');
    if (Scale() > 0)
        text.insert(text.size() - Scale(), u'.');
    return IsNegative() ? u'-' + text : text;
}

Decimal Decimal::Abs() const {
    Decimal value = *this;
    value._words.Flags &= ~SignBit;
    return value;
}

Decimal Decimal::Truncate(int places) const {
    RequirePlaces(places);
    if (places >= Scale())
        return *this;
    // Whole-number division drops the remainder toward zero: -1.29 to one place is -129 / 10 =
    // -12, so -1.2.
    return Wide::Pack(Wide::Units(*this) / PowerOfTen(Scale() - places), places);
}

Decimal Decimal::Round(int places, Rounding rounding) const {
    RequirePlaces(places);
    if (places >= Scale())
        return *this;
    return Wide::Pack(DivideRounding(Wide::Units(*this), PowerOfTen(Scale() - places), rounding), places);
}

Decimal Decimal::Floor() const {
    const Decimal whole = Truncate();
    // Only a negative amount with a fraction lies below its truncation: -1.5 gives -1, then -2.
    return whole > *this ? whole - 1 : whole;
}

Decimal Decimal::Ceiling() const {
    const Decimal whole = Truncate();
    // The mirror case: 1.5 gives 1, then 2, while -1.5 stays at -1.
    return whole < *this ? whole + 1 : whole;
}

std::int64_t Decimal::ToInt64() const {
    return Narrow<std::int64_t>(Wide::Units(Truncate()));
}

std::int32_t Decimal::ToInt32() const {
    return Narrow<std::int32_t>(Wide::Units(Truncate()));
}

double Decimal::ToDouble() const {
    return Wide::Units(*this).convert_to<double>() / std::pow(10.0, Scale());
}

Decimal Decimal::operator-() const {
    Decimal value = Abs();
    // Zero is left without a sign, so negating it makes no negative zero.
    if (!IsNegative() && !IsZero())
        value._words.Flags |= SignBit;
    return value;
}

Decimal& Decimal::operator+=(const Decimal& other) {
    const int scale = std::max(Scale(), other.Scale());
    // Both sides are brought to the larger scale first: 1.50 + 2.255 is 1500 + 2255 = 3755 at
    // scale 3, so 3.755.
    return *this = Wide::Fit(Wide::Units(*this, scale) + Wide::Units(other, scale), scale);
}

Decimal& Decimal::operator-=(const Decimal& other) {
    return *this += -other;
}

Decimal& Decimal::operator*=(const Decimal& other) {
    // The units multiply and the scales add: 1.5 * 0.25 is 15 * 25 = 375 at scale 3. The scale can
    // reach 56, which `Fit` brings back to 28.
    return *this = Wide::Fit(Wide::Units(*this) * Wide::Units(other), Scale() + other.Scale());
}

Decimal& Decimal::operator/=(const Decimal& other) {
    RequireDivisor(other);
    const Integer divisor = Wide::Units(other);
    int scale = std::max(Scale() - other.Scale(), 0);
    // The divisor's scale is added so that it cancels out and the quotient counts units of
    // 10^-scale. Since `scale` is at least the difference of the two scales, the sum never falls
    // below the dividend's own, as `Units` requires.
    Integer dividend = Wide::Units(*this, scale + other.Scale());
    // Takes one more place at a time until the division comes out even: 1 / 8 grows to 1000 / 8
    // and ends as 0.125. 1 / 3 never does and stops at 28 places. If the last place makes the
    // quotient too large, `Fit` gives it up again.
    while (scale < MaxScale && dividend % divisor != 0 && FitsMagnitude(dividend / divisor)) {
        dividend *= 10;
        ++scale;
    }
    return *this = Wide::Fit(dividend, scale, divisor);
}

Decimal& Decimal::operator%=(const Decimal& other) {
    RequireDivisor(other);
    const int scale = std::max(Scale(), other.Scale());
    // In common units the remainder is exact: 5.5 % 2 is 55 % 20 = 15 at scale 1, so 1.5.
    return *this = Wide::Fit(Wide::Units(*this, scale) % Wide::Units(other, scale), scale);
}

std::weak_ordering Decimal::operator<=>(const Decimal& other) const {
    const int scale = std::max(Scale(), other.Scale());
    // At a common scale 1.5 and 1.50 are both 150. They are equivalent though their words differ,
    // hence the weak ordering.
    return Wide::Units(*this, scale).compare(Wide::Units(other, scale)) <=> 0;
}

Decimal operator""_m(const char* text, std::size_t size) {
    if (const auto value = Decimal::Parse(QString::fromUtf8(text, static_cast<qsizetype>(size))))
        return *value;
    throw std::invalid_argument(std::string("Not an amount: ") + text);
}

std::ostream& operator<<(std::ostream& stream, const Decimal& value) {
    return stream << value.ToString().toStdString();
}

} // namespace Nimbra
