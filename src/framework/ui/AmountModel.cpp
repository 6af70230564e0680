/*
 * Turns slider drags, button presses and typed text into one bounded integer, and that integer
 * back into text and a thumb position. Each input ends in Value.Set, whose first subscriber clamps
 * the number and then raises OnChanged. Numbers are stored in 64 bits, but sums that could
 * overflow are made as decimals and cut back by Saturate. Drags and plain steps are snapped, while
 * typed amounts are only clamped.
 */
#include "framework/ui/AmountModel.h"

#include "framework/ui/Extensions.h"

#include <cmath>
#include <limits>

namespace Nimbra {
namespace {

constexpr std::int64_t UnitsPerAmount = 1000;
constexpr std::int64_t UnitsPerCent = 10;
constexpr std::int64_t LargestUnits = std::numeric_limits<std::int64_t>::max();

/// Sums are made as decimals, which are wide enough for them, and come back through here.
std::int64_t Saturate(const Decimal& units) {
    return std::clamp(units, Decimal(-LargestUnits), Decimal(LargestUnits)).ToInt64();
}

std::int64_t RoundUp(std::int64_t units, std::int64_t step) {
    if (units <= 0)
        return 0;
    // 12,000 with a step of 5,000 lacks 3,000 and gives 15,000. The outer remainder turns a whole
    // missing step into 0, so a multiple stays put. The step must be positive.
    return Saturate(Decimal(units) + (step - units % step) % step);
}

/// A Thai or Chinese keyboard may type digits of its own.
QString DigitsOf(const QString& text) {
    QString digits;
    for (const QChar character : text) {
        if (character.isDigit())
            digits += QString::number(character.digitValue());
    }
    return digits;
}

} // namespace

AmountModel::AmountModel() {
    // As the first subscriber, it corrects a value before anyone else hears of it.
    Value.SubscribeToChanges(static_cast<Scope&>(*this), [this](std::int64_t units) {
        // Clamping a clamped value changes nothing, even with the minimum above the maximum, so
        // the nested Set passes this test and the correction ends.
        if (units == Clamp(units))
            OnChanged.Raise();
        else
            Value.Set(Clamp(units));
    });
}

// The stored value, range and steps are not converted: 5,000 units mean 5,000 in whole mode and 5
// in decimal mode.
void AmountModel::SetDecimalMode(bool useDecimal, bool showDecimals) {
    _useDecimal = useDecimal;
    _showDecimals = showDecimals;
    OnChanged.Raise();
}

Decimal AmountModel::ToAmount(std::int64_t units) const {
    return _useDecimal ? Decimal(units) / UnitsPerAmount : Decimal(units);
}

std::int64_t AmountModel::ToUnits(const Decimal& amount) const {
    // An amount that is already too large skips the multiplication. Otherwise 1.2349 is cut to
    // 1.234 and gives 1,234 units.
    if (amount.Abs() > LargestUnits || !_useDecimal)
        return Saturate(amount);
    return Saturate(amount.Truncate(3) * UnitsPerAmount);
}

void AmountModel::SetRange(std::int64_t minimumUnits, std::int64_t maximumUnits) {
    _minimum = minimumUnits;
    _maximum = maximumUnits;
    Value.Set(Clamp(Value.Get()));
    // Raised even if the value stayed, because Fraction depends on the range as well.
    OnChanged.Raise();
}

void AmountModel::SetAmountRange(const Decimal& minimum, const Decimal& maximum) {
    SetRange(ToUnits(minimum), ToUnits(maximum));
}

std::int64_t AmountModel::Clamp(std::int64_t units) const {
    return std::min(std::max(units, _minimum), _maximum);
}

void AmountModel::SetSteps(std::int64_t snapStep, std::int64_t buttonStep) {
    _snapStep = snapStep;
    _buttonStep = buttonStep;
}

std::int64_t AmountModel::Snap(std::int64_t units) const {
    // Rounding up would make a minimum between two multiples unreachable: with a minimum of 1,200
    // and a step of 500, 1,200 stays and 1,201 becomes 1,500.
    const bool keep = units <= _minimum || _snapStep <= 0;
    return Clamp(keep ? units : RoundUp(units, _snapStep));
}

void AmountModel::Increase() {
    if (_buttonStep <= 0)
        return;
    if (ButtonStepping == Stepping::ToMultiple) {
        const std::int64_t rise = _buttonStep - WholePastMultiple();
        // In decimal mode, 12.5 with a step of 5 rises by 3 to 15.5 and keeps its fraction. A rise
        // below one whole unit of money, as at 2.2 with a step of 2.5, is replaced by the full
        // step.
        Value.Set(Clamp(Saturate(Decimal(Value.Get()) + (rise < OneMoney() ? _buttonStep : rise))));
        return;
    }
    Value.Set(Snap(Saturate(Decimal(Value.Get()) + _buttonStep)));
}

void AmountModel::Decrease() {
    if (_buttonStep <= 0)
        return;
    if (ButtonStepping == Stepping::ToMultiple) {
        const std::int64_t past = WholePastMultiple();
        // 12.5 with a step of 5 falls by 2 to 10.5. There nothing whole is left above the
        // multiple, so the next press takes the full step to 5.5.
        Value.Set(Clamp(Saturate(Decimal(Value.Get()) - (past <= 0 ? _buttonStep : past))));
        return;
    }
    // Snapping rounds up even on the way down: 12,000 less 5,000 is 7,000, which becomes 10,000.
    Value.Set(Snap(Saturate(Decimal(Value.Get()) - _buttonStep)));
}

std::int64_t AmountModel::OneMoney() const {
    return _useDecimal ? UnitsPerAmount : 1;
}

std::int64_t AmountModel::WholePastMultiple() const {
    // Counted in whole money, as the step is: 12.5 with a step of 5 is 2 past a multiple.
    const std::int64_t past = Value.Get() % _buttonStep;
    return past - past % OneMoney();
}

double AmountModel::Fraction() const {
    if (_maximum <= _minimum)
        return 0;
    // The width of the range can exceed a signed 64-bit number, so it is taken in decimals.
    return (Decimal(Value.Get()) - _minimum).ToDouble() / (Decimal(_maximum) - _minimum).ToDouble();
}

void AmountModel::Slide(double fraction) {
    // Both ends are taken exactly, without rounding, so a maximum that is no multiple can still be
    // reached.
    if (fraction <= 0 || fraction >= 1 || _maximum <= _minimum) {
        Value.Set(Clamp(fraction >= 1 ? _maximum : _minimum));
        return;
    }
    const double offset = std::round(fraction * (Decimal(_maximum) - _minimum).ToDouble());
    // The offset is unsigned because a range from far below zero to far above it is wider than the
    // signed type.
    std::int64_t units = Saturate(Decimal(_minimum) + static_cast<std::uint64_t>(offset));
    // A drag never chooses places that the text would not show.
    if (_useDecimal)
        units = RoundUp(units, _showDecimals ? UnitsPerCent : UnitsPerAmount);
    Value.Set(Snap(units));
}

QString AmountModel::Text() const {
    return Extensions::ToStringWithCommas(Amount(), ShownPlaces());
}

bool AmountModel::Type(const QString& text) {
    if (DigitsOf(text).isEmpty())
        return false;
    const QString whole = DigitsOf(_useDecimal ? text.section('.', 0, 0) : text);
    // The number of places comes from the value before this edit, so with ShowsEveryPlace a third
    // typed decimal counts only if the old value had one.
    const QString places = DigitsOf(text.section('.', 1)).left(ShownPlaces());
    // Digits alone can fail to parse only by being too many.
    const Decimal amount = Decimal::Parse(QString('0' + whole + '.' + places)).value_or(LargestUnits);
    Value.Set(Clamp(ToUnits(amount)));
    return true;
}

int AmountModel::ShownPlaces() const {
    if (!_useDecimal || !_showDecimals)
        return 0;
    // 12,345 thousandths need a third place, while 12,340 read as 12.34.
    return ShowsEveryPlace && Value.Get() % UnitsPerCent != 0 ? 3 : 2;
}

} // namespace Nimbra
