/*
 * Shows a won or lost amount for a short time, and runs lines of text across a track one after
 * another. The amount hides itself by a timer, while the ticker is moved on every update and hides
 * its background when no line is left.
 */
#include "room/views/Announcers.h"

#include "framework/ui/Extensions.h"
#include "room/views/ResultColors.h"

namespace Nimbra {
namespace {

constexpr Seconds AmountShownFor = 1.5s;

constexpr double TickerSpeed = 100; ///< Units a second.
constexpr double CharacterWidth = 15.5;
/// How far a line runs on, beyond its own width, before it is dropped.
constexpr double TickerMargin = 50;

} // namespace

void m_WinAmount::ShowAmount(const Decimal& amount, bool lose, bool decimals) {
    // Both flags are set before Show, because OnShown presents an amount with them too.
    isLose = lose;
    showDecimal = decimals;
    Show();
    Present(amount);
}

void m_WinAmount::OnShown() {
    // Text that cannot be read as a number counts as 0.
    Present(Extensions::ParseWithCommas(_text.Text()).value_or(0));
}

void m_WinAmount::Present(const Decimal& amount) {
    // The sign comes from the flag alone: -250 shown as a win reads "+ 250".
    _text.SetText((isLose ? "- " : "+ ") + Extensions::ToStringWithCommas(amount.Abs(), showDecimal));
    Set(Get("textColor").isValid() ? "textColor" : "color", isLose ? LoseColor : WinColor);
    _offTimer = After(AmountShownFor, [this] { Hide(); });
}

void m_JackpotWinner::Add(const QString& text) {
    const Handle<Component> line = _lines.Spawn(_track);
    Label(*line, ".").SetText(text);
    // The width is estimated from the length: 20 characters make 310 units, which on a track of
    // 800 puts the line at X 555.
    const double width = static_cast<double>(text.size()) * CharacterWidth;
    line->SetSize({width, line->GetSize().Height});
    line->SetPosition({(_track.GetSize().Width + width) / 2, 0});
}

void m_JackpotWinner::OnUpdate() {
    _background.SetShown(Count() > 0);
    if (Count() == 0)
        return;
    // Only the front line moves; the others wait where they were placed. At 0.02s a frame it goes
    // 2 units.
    const Handle<Component> first = _lines.All().front();
    const Point position = first->Position() - Point{TickerSpeed * GetClock().DeltaTime().count(), 0};
    first->SetPosition(position);
    if (position.X < -(first->GetSize().Width + TickerMargin))
        first.Despawn();
}

} // namespace Nimbra
