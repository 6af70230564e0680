#pragma once

#include "engine/Engine.h"

namespace Nimbra {

/// A won or lost amount that hides itself after a moment. Its node is a `Caption`, or a `Badge`.
class m_WinAmount : public Component {
public:
    using Component::Component;

    /// Shows "+ 1,500" in green or "- 1,500" in red, whatever the amount's own sign, and starts the time anew.
    void ShowAmount(const Decimal& amount, bool lose, bool decimals);

    /// What a plain `Show()` does with the amount that was written into the label beforehand.
    bool isLose = false;
    bool showDecimal = false;

private:
    void OnShown() override;
    void Present(const Decimal& amount);

    Label _text{*this, "."};
    TaskSlot _offTimer;
};

/// A ticker. It slides the first of its lines to the left until that is gone, and then the next: Ticker.qml.
/// Its node has a "tickerBackground", which shows while there are lines, and "tickerLines" to hold them.
class m_JackpotWinner : public Component {
public:
    using Component::Component;

    /// Queues a line of plain text, which starts beyond the ticker's right edge.
    void Add(const QString& text);
    [[nodiscard]] int Count() const { return _lines.Count(); }

private:
    void OnUpdate() override;

    Node _background{*this, "tickerBackground"};
    Node _track{*this, "tickerLines"};
    Template<> _lines{*this, "tickerLineTemplate"};
};

} // namespace Nimbra
