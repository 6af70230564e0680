#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Displays.h"
#include "framework/ui/Extensions.h"

namespace Nimbra::Room::Client {

/// Holds a view's running animation. Stopping it, or assigning another, ends it without completion.
using TweenCancellationToken = TaskSlot;

/// The animations and waits of a round. Each starts from the present value, belongs to `owner`, and stops where it is
/// at the round's end, without completing. In a scene with no SceneStatic they simply run on.
namespace Extensions {

using namespace Nimbra::Extensions;

/// Makes any task one of the round's.
Task UntilRoundEnds(Task task);

Task ToValue(Actor& owner, double from, double to, Seconds duration, Ease ease, std::function<void(double)> set);
Task ToColor(Actor& owner, const Picture& picture, const QColor& to, Seconds duration, Ease ease = Ease::OutSine);
Task ToColor(Actor& owner, const Label& label, const QColor& to, Seconds duration, Ease ease = Ease::OutSine);
Task ToAlpha(Component& owner, const Node& node, double to, Seconds duration, Ease ease = Ease::OutSine);
Task ToScale(Component& owner, const Node& node, double to, Seconds duration, Ease ease = Ease::OutSine);
Task ToScaleX(Component& owner, const Node& node, double to, Seconds duration, Ease ease = Ease::OutSine);
Task MoveToWorldPosition(Component& owner, Point to, Seconds duration, Ease ease = Ease::OutSine);
Task MoveToLocalPosition(Component& owner, Point to, Seconds duration, Ease ease = Ease::OutSine);
/// Also stops when `owner` is hidden.
Task Delay(Component& owner, Seconds delay);

} // namespace Extensions
} // namespace Nimbra::Room::Client
