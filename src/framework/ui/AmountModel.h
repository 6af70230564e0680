#pragma once

#include "engine/core/Decimal.h"
#include "engine/core/Reactive.h"

namespace Nimbra {

/// An amount of money being chosen between two bounds: the arithmetic of every buy-in, top-up and raise control.
///
/// It counts exact units: whole money, or thousandths of it in decimal mode. The value never leaves the range. When
/// the minimum is above the maximum, the maximum wins, since that is what the player can pay.
class AmountModel : private Scope {
public:
    AmountModel();

    /// In units. Setting it clamps it, and does not snap it.
    Reactive<std::int64_t> Value;
    /// After any change of the value, the range or the display: the moment to redraw.
    Event<> OnChanged;

    /// Set this before the range, since it changes what a unit is. Without `showDecimals` the text is a whole number.
    void SetDecimalMode(bool useDecimal, bool showDecimals = true);
    bool UsesDecimal() const { return _useDecimal; }
    /// Whether the text gains a third decimal for an amount that has one, as the end of a range may.
    bool ShowsEveryPlace = false;

    /// The value as money: 12345 thousandths are 12.345.
    Decimal Amount() const { return ToAmount(Value.Get()); }
    void SetAmount(const Decimal& amount) { Value.Set(ToUnits(amount)); }
    Decimal ToAmount(std::int64_t units) const;
    /// Cuts toward zero. An amount beyond 64 bits gives the nearest that fits.
    std::int64_t ToUnits(const Decimal& amount) const;

    /// Both ends at once, so that an old maximum never clips a new minimum. The value moves only to stay inside.
    void SetRange(std::int64_t minimumUnits, std::int64_t maximumUnits);
    void SetAmountRange(const Decimal& minimum, const Decimal& maximum);
    std::int64_t Minimum() const { return _minimum; }
    std::int64_t Maximum() const { return _maximum; }
    std::int64_t Clamp(std::int64_t units) const;

    /// In units: what dragged amounts are rounded up to, and what plus and minus move by. 0 turns either off.
    void SetSteps(std::int64_t snapStep, std::int64_t buttonStep);
    void SetStep(std::int64_t step) { SetSteps(step, step); }
    /// Up to a multiple of the snap step, within the range. Both ends can be chosen, multiples or not.
    std::int64_t Snap(std::int64_t units) const;
    /// How plus and minus move the value.
    enum class Stepping {
        /// One step, then snapped: 12,000 with a step of 5,000 goes up to 20,000 and down to 10,000.
        StepThenSnap,
        /// To the next or the previous whole multiple of the step, counting whole money: 12,000 goes up to 15,000
        /// and down to 10,000, and 15,000 up to 20,000.
        ToMultiple,
    };
    Stepping ButtonStepping = Stepping::StepThenSnap;
    /// One button step, within the range.
    void Increase();
    void Decrease();

    /// Where the thumb stands, from 0 to 1.
    double Fraction() const;
    /// Takes the snapped amount under the thumb.
    void Slide(double fraction);

    /// The value as the player reads it: "1,234,567", or "1,234.56" in decimal mode.
    QString Text() const;
    /// Takes a typed amount, clamped and not snapped. Only digits count, and in decimal mode a point and the places
    /// that Text shows. False, and no change, when there is no digit.
    bool Type(const QString& text);

private:
    int ShownPlaces() const;
    std::int64_t OneMoney() const;
    /// How far the value lies above the multiple of the button step below it, in whole money.
    std::int64_t WholePastMultiple() const;

    std::int64_t _minimum = 0;
    std::int64_t _maximum = 0;
    std::int64_t _snapStep = 0;
    std::int64_t _buttonStep = 0;
    bool _useDecimal = false;
    bool _showDecimals = true;
};

} // namespace Nimbra
