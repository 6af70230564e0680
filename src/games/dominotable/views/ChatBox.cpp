/*
 * Runs each kind of bubble on one timer: the calls set it, and the frame update takes the frame's
 * time off and clears the bubble once it is spent. A reserved bubble also rewrites its text from
 * that timer every frame.
 */
#include "games/dominotable/views/ChatBox.h"

#include <cmath>

namespace Nimbra::DominoTable {

ChatBox::ChatBox(Component& parent, const QString& path) : Component(parent, path) {
    Hide();
}

void ChatBox::ShowText(const QString& text, const QColor& colour, double seconds) {
    _isReserved = false;
    _offTimer = seconds;
    _text.SetText(text);
    _text.SetColor(colour);
    Show();
}

void ChatBox::ShowReserved(int seconds) {
    _isReserved = true;
    _offTimer = seconds;
    _text.SetColor(QColor(225, 70, 60));
    WriteReserved();
    Show();
}

void ChatBox::Clear() {
    _isReserved = false;
    _offTimer = 0;
    Hide();
}

void ChatBox::Release(double seconds) {
    _isReserved = false;
    _offTimer = seconds;
}

void ChatBox::StepAside(bool isAside) {
    if (isAside == _isAside)
        return;
    _isAside = isAside;
    // Opacity is separate from Show and Hide, so those can go on changing the bubble while it is
    // aside.
    Set("opacity", isAside ? 0.0 : 1.0);
}

// The last frame can take the timer below 0, so it is held there; 2.5 left shows 3.
void ChatBox::WriteReserved() const {
    // Whole seconds round half away from zero, as every countdown of the table does.
    const auto left = QString::number(static_cast<int>(std::lround(std::max(0.0, _offTimer))));
    _text.SetText(Tr("^reserved") + u'\n' + left);
}

void ChatBox::OnUpdate() {
    _offTimer -= GetClock().DeltaTime().count();
    if (_isReserved)
        WriteReserved();
    if (_offTimer <= 0)
        Clear();
}

} // namespace Nimbra::DominoTable
