/*
 * Starts tweens and delays that do not outlive the round. Each public helper passes its task
 * through UntilRoundEnds, which ties it to the reset module if there is one. Value and colour
 * changes are built on ToValue, while the others use the owner's own animations.
 */
#include "room/animation/Extensions.h"

#include "room/animation/SceneStatic.h"

namespace Nimbra::Room::Client::Extensions {
namespace {

// Blends each channel, alpha included, and rounds it: from 255 to 77 at a share of 0.25 gives
// 210.5, so 211. The share is not clamped here.
QColor Blend(const QColor& from, const QColor& to, double share) {
    const auto channel = [share](int start, int end) { return qRound(std::lerp(start, end, share)); };
    return {channel(from.red(), to.red()), channel(from.green(), to.green()), channel(from.blue(), to.blue()),
            channel(from.alpha(), to.alpha())};
}

Routine Pause(Actor&, Seconds delay) {
    co_await Wait(delay);
}

} // namespace

Task UntilRoundEnds(Task task) {
    // Without a reset module the task simply runs its course. With one, the subscription is scoped
    // to the module, and the captured task is stopped at the next reset.
    if (const ResetModule* module = SceneStatic::ResetModule)
        module->Reset().Then(*module, [task] { task.Stop(); });
    return task;
}

Task ToValue(Actor& owner, double from, double to, Seconds duration, Ease ease, std::function<void(double)> set) {
    // The eased share is mapped onto the range: from 20 to 100, a share of 0.25 passes 40 to the
    // setter.
    return UntilRoundEnds(owner.Animate(
        duration, ease, [from, to, set = std::move(set)](double share) { set(std::lerp(from, to, share)); }));
}

Task ToColor(Actor& owner, const Picture& picture, const QColor& to, Seconds duration, Ease ease) {
    // Runs from 0 to 1, so the value passed in is the share itself. The starting tint is captured
    // once, at the call, and every step blends from it rather than from the last step's colour.
    return ToValue(owner, 0, 1, duration, ease,
                   [picture, from = picture.Tint(), to](double share) { picture.SetTint(Blend(from, to, share)); });
}

Task ToColor(Actor& owner, const Label& label, const QColor& to, Seconds duration, Ease ease) {
    return ToValue(owner, 0, 1, duration, ease,
                   [label, from = label.Color(), to](double share) { label.SetColor(Blend(from, to, share)); });
}

Task ToAlpha(Component& owner, const Node& node, double to, Seconds duration, Ease ease) {
    return UntilRoundEnds(owner.Fade(node, to, duration, ease));
}

Task ToScale(Component& owner, const Node& node, double to, Seconds duration, Ease ease) {
    return UntilRoundEnds(owner.ScaleTo(node, to, duration, ease));
}

Task ToScaleX(Component& owner, const Node& node, double to, Seconds duration, Ease ease) {
    return UntilRoundEnds(owner.ScaleXTo(node, to, duration, ease));
}

Task MoveToWorldPosition(Component& owner, Point to, Seconds duration, Ease ease) {
    // The owner is passed twice because it both runs the animation and is the node that moves.
    return UntilRoundEnds(owner.MoveInWorld(owner, to, duration, ease));
}

Task MoveToLocalPosition(Component& owner, Point to, Seconds duration, Ease ease) {
    return UntilRoundEnds(owner.Move(to, duration, ease));
}

Task Delay(Component& owner, Seconds delay) {
    // Bound to the round like the tweens, so code waiting on the delay does not carry on into the
    // next round.
    return UntilRoundEnds(Pause(owner, delay));
}

} // namespace Nimbra::Room::Client::Extensions
