#pragma once

#include "engine/Engine.h"

namespace Nimbra::DominoTable {

/// A bubble over a seat that hides itself when its time runs out. While it marks a held seat it counts the seconds
/// down in its text.
class ChatBox : public Component {
public:
    ChatBox(Component& parent, const QString& path);

    /// Plain text, in `colour`, for `seconds`; 0 keeps it up until the next change.
    void ShowText(const QString& text, const QColor& colour, double seconds = 0);
    /// "^reserved" and, below it, the seconds left; it hides itself at 0.
    void ShowReserved(int seconds);
    void Clear();
    /// Ends a reserved countdown: what the bubble shows stays up for `seconds` more, if it is up at all.
    void Release(double seconds);
    /// Keeps the bubble out of sight, or brings it back, while it goes on as it would: its count runs on unseen.
    void StepAside(bool isAside);

    [[nodiscard]] bool IsReserved() const { return _isReserved; }
    [[nodiscard]] QString Text() const { return _text.Text(); }

private:
    void OnUpdate() override;
    void WriteReserved() const;

    Label _text{*this, "text"};
    double _offTimer = 0;
    bool _isReserved = false;
    bool _isAside = false;
};

} // namespace Nimbra::DominoTable
