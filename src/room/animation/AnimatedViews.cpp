/*
 * Fade, move and dim animations that can be replaced or cut short at any time. Each start puts the
 * node in a known state, launches a tween through Extensions, and returns a task to wait on. The
 * kill methods stop the tweens, and those for fading and dimming also restore full visibility or
 * brightness.
 */
#include "room/animation/AnimatedViews.h"

namespace Nimbra::Room::Client {
namespace {

constexpr QColor Bright{255, 255, 255};
constexpr QColor Dark{77, 77, 77};

} // namespace

void FadeView::FadeOutImmediate() {
    // Stopped first, or the running tween would overwrite the alpha set next.
    _fadeTweenToken.Stop();
    SetAlpha(0);
}

void FadeView::KillCurrentFadeTween() {
    _fadeTweenToken.Stop();
    SetAlpha(1);
}

Task FadeView::Run(double from, double to, Seconds duration, Ease ease) {
    SetAlpha(from);
    _fadeTweenToken = Extensions::ToAlpha(*this, *this, to, duration, ease);
    return _fadeTweenToken.Current();
}

Task MoveView::Move(Point from, Point to, Seconds duration, Ease ease) {
    // Stops a pending delay as well as the movement, so an earlier MoveWithCallbackDelay cannot
    // complete during this move.
    KillCurrentMoveTween();
    SetWorldPosition(from);
    return Move(to, duration, ease);
}

Task MoveView::Move(Point to, Seconds duration, Ease ease) {
    _token = UseLocalMove ? Extensions::MoveToLocalPosition(*this, to, duration, ease)
                          : Extensions::MoveToWorldPosition(*this, to, duration, ease);
    return _token.Current();
}

Task MoveView::MoveWithCallbackDelay(Point from, Point to, Seconds duration, Seconds delay) {
    Task move = Move(from, to, duration);
    // Without a delay the move's own task is enough. Otherwise a 0.3 s move with a 0.2 s delay
    // completes after about 0.5 s.
    if (delay <= 0s)
        return move;
    _delayCallback = Linger(move, delay);
    return _delayCallback.Current();
}

void MoveView::KillCurrentMoveTween() {
    _token.Stop();
    _delayCallback.Stop();
}

Routine MoveView::Linger(Task move, Seconds delay) {
    // A move that is stopped never completes, so the delay after it never starts either.
    co_await move;
    co_await Extensions::Delay(*this, delay);
}

Task DarkenViewMultipleTarget::Darken(Seconds duration) {
    return Run(Bright, Dark, duration);
}

Task DarkenViewMultipleTarget::Brighten(Seconds duration) {
    return Run(Dark, Bright, duration);
}

void DarkenViewMultipleTarget::DarkenImmediate() {
    Paint(Dark);
}

void DarkenViewMultipleTarget::KillCurrentDarkenTween() {
    Paint(Bright);
}

Task DarkenViewMultipleTarget::CompletionOf(const Task&, Seconds duration) {
    // Waits on a separate timer instead of the tweens, so killing the colour change does not
    // cancel the wait. The timer is still cut when the round ends.
    return Extensions::Delay(*this, duration);
}

void DarkenViewMultipleTarget::Paint(const QColor& color) {
    StopTweens();
    for (const Picture& image : _images)
        image.SetTint(color);
    _text.SetColor(color);
}

Task DarkenViewMultipleTarget::Run(const QColor& from, const QColor& to, Seconds duration) {
    // Stops earlier tweens and sets the starting colour, which ToColor reads as its origin when it
    // is called below.
    Paint(from);
    Task lastPicture;
    for (const Picture& image : _images)
        lastPicture = Extensions::ToColor(*this, image, to, duration);
    if (!_text.IsEmpty())
        Extensions::ToColor(*this, _text, to, duration);
    // The picture tweens share one duration, so the last stands for all. With no pictures it is an
    // empty task, which the base version ignores.
    return CompletionOf(lastPicture, duration);
}

} // namespace Nimbra::Room::Client
