#pragma once

#include <QString>

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <optional>

namespace Nimbra {

/// Where a value that lies exactly between two candidates goes.
enum class Rounding { HalfEven, HalfAwayFromZero };

/// An exact amount of money: a 96-bit magnitude, a sign and 0 to 28 decimal places (the scale).
///
/// The scale is kept as it came, so 1.50 and 1.5 compare equal but print and travel differently. A sum keeps the larger
/// scale, a product adds the scales, and a quotient takes as many places as it needs. Places that do not fit are
/// rounded half to even. A whole part that does not fit throws std::overflow_error, a zero divisor std::domain_error.
class Decimal {
public:
    static constexpr int MaxScale = 28;

    /// The form on the wire. `Flags` holds the scale in bits 16 to 23 and the sign in bit 31.
    struct Words {
        std::uint32_t Lo{}, Mid{}, Hi{}, Flags{};
        bool operator==(const Words&) const = default;
    };

    constexpr Decimal() = default;

    /// Every integer is an amount. No floating-point number is: it has lost the amount already.
    template <std::integral Integer>
    requires(!std::same_as<Integer, bool>) constexpr Decimal(Integer value) {
        auto magnitude = static_cast<std::uint64_t>(value);
        if constexpr (std::signed_integral<Integer>) {
            if (value < 0) {
                magnitude = 0 - magnitude;
                _words.Flags = SignBit;
            }
        }
        _words.Lo = static_cast<std::uint32_t>(magnitude);
        _words.Mid = static_cast<std::uint32_t>(magnitude >> 32);
    }

    /// Empty when the flags hold a stray bit or a scale above 28.
    static std::optional<Decimal> FromWords(Words words);
    constexpr Words ToWords() const { return _words; }

    /// Reads "12", "-0.50", ".5" or "3.", with blanks around it or not. Empty for any other text, or one too large.
    static std::optional<Decimal> Parse(QStringView text);
    /// The digits with every place of the scale and no grouping: "-1234.50".
    QString ToString() const;

    constexpr int Scale() const { return static_cast<int>((_words.Flags & ScaleBits) >> ScaleShift); }
    constexpr bool IsZero() const { return (_words.Lo | _words.Mid | _words.Hi) == 0; }
    constexpr bool IsNegative() const { return (_words.Flags & SignBit) != 0 && !IsZero(); }

    Decimal Abs() const;
    /// Drops the places beyond `places`, toward zero. Like Round, it never adds places.
    Decimal Truncate(int places = 0) const;
    Decimal Round(int places = 0, Rounding rounding = Rounding::HalfEven) const;
    /// The nearest whole number at or below, and at or above.
    Decimal Floor() const;
    Decimal Ceiling() const;

    /// The whole part. Throws std::overflow_error when it does not fit.
    std::int64_t ToInt64() const;
    std::int32_t ToInt32() const;
    /// Inexact: for a slider's thumb or a bar's fill, never for an amount that is shown or sent.
    double ToDouble() const;

    Decimal operator-() const;
    Decimal& operator+=(const Decimal& other);
    Decimal& operator-=(const Decimal& other);
    Decimal& operator*=(const Decimal& other);
    Decimal& operator/=(const Decimal& other);
    /// The remainder has the sign of the dividend.
    Decimal& operator%=(const Decimal& other);

    friend Decimal operator+(Decimal left, const Decimal& right) { return left += right; }
    friend Decimal operator-(Decimal left, const Decimal& right) { return left -= right; }
    friend Decimal operator*(Decimal left, const Decimal& right) { return left *= right; }
    friend Decimal operator/(Decimal left, const Decimal& right) { return left /= right; }
    friend Decimal operator%(Decimal left, const Decimal& right) { return left %= right; }

    std::weak_ordering operator<=>(const Decimal& other) const;
    bool operator==(const Decimal& other) const { return std::is_eq(*this <=> other); }

private:
    struct Wide;

    static constexpr std::uint32_t SignBit = 0x8000'0000;
    static constexpr std::uint32_t ScaleBits = 0x00FF'0000;
    static constexpr int ScaleShift = 16;

    Words _words;
};

/// An amount with places, as in `"12.50"_m`. Throws std::invalid_argument for a text that is no amount.
Decimal operator""_m(const char* text, std::size_t size);

std::ostream& operator<<(std::ostream& stream, const Decimal& value);

} // namespace Nimbra
