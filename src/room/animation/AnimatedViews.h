#pragma once

#include "room/animation/Extensions.h"

// Each of these runs at most one animation on its node, as a rule its parent's own: `FadeView FadeView{*this, "."}`.
// Starting another stops the first, which then never completes.

namespace Nimbra::Room::Client {

/// Fades its node as a group.
class FadeView : public Component {
public:
    using Component::Component;

    /// From fully shown, whatever it was.
    Task FadeOut(Seconds duration, Ease ease = Ease::OutSine) { return Run(1, 0, duration, ease); }
    /// From invisible, whatever it was.
    Task FadeIn(Seconds duration) { return Run(0, 1, duration, Ease::OutSine); }
    void FadeOutImmediate();
    void FadeInImmediate() { KillCurrentFadeTween(); }
    /// Leaves the node fully shown.
    void KillCurrentFadeTween();

private:
    Task Run(double from, double to, Seconds duration, Ease ease);

    TweenCancellationToken _fadeTweenToken;
};

/// Moves its node.
class MoveView : public Component {
public:
    using Component::Component;

    /// Whether `to` is in the parent's space rather than the world's. `from` is in the world's either way.
    bool UseLocalMove = false;

    Task Move(Point from, Point to, Seconds duration, Ease ease = Ease::OutSine);
    Task Move(Point to, Seconds duration, Ease ease = Ease::OutSine);
    /// Completes `delay` after the arrival.
    Task MoveWithCallbackDelay(Point from, Point to, Seconds duration, Seconds delay);
    void KillCurrentMoveTween();

private:
    Routine Linger(Task move, Seconds delay);

    TweenCancellationToken _token;
    TaskSlot _delayCallback;
};

/// Dims pictures, and a label with them.
class DarkenViewMultipleTarget : public Component {
public:
    DarkenViewMultipleTarget(Component& parent, std::vector<Picture> images, Label text = {})
        : Component(parent, "."), _images(std::move(images)), _text(std::move(text)) {}

    /// From full brightness, and from dark, whatever they were. They complete after `duration` even if they are killed.
    Task Darken(Seconds duration);
    Task Brighten(Seconds duration);
    void DarkenImmediate();
    /// Leaves everything bright.
    void KillCurrentDarkenTween();

protected:
    /// What the caller of a change that has just started may wait for.
    virtual Task CompletionOf(const Task& lastPicture, Seconds duration);

private:
    void Paint(const QColor& color);
    Task Run(const QColor& from, const QColor& to, Seconds duration);

    std::vector<Picture> _images;
    Label _text;
};

/// Dims its parent's own picture. A change that is killed never completes.
class DarkenView : public DarkenViewMultipleTarget {
public:
    explicit DarkenView(Component& parent) : DarkenViewMultipleTarget(parent, {Picture(parent, ".")}) {}

private:
    Task CompletionOf(const Task& lastPicture, Seconds) override { return lastPicture; }
};

} // namespace Nimbra::Room::Client
