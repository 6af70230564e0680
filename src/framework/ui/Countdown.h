#pragma once

#include "engine/time/Actor.h"

namespace Nimbra {

/// Counts `from`, `from` - 1, ... 0, a second of frame time apart and the first at once. It completes one second after
/// 0 and stops with `owner`. Keep it in a TaskSlot, so that starting it again ends the earlier count:
///
///     _countdown = CountDown(*this, 20, [this](int left) { _text.SetText(QString::number(left)); });
///     _countdown.Current().Then(*this, [this] { Hide(); });
Routine CountDown(Actor& owner, int from, std::function<void(int secondsLeft)> show);

} // namespace Nimbra
