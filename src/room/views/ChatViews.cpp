/*
 * Fades a seat's chat text and emoji in, holds them and fades them out, all timed by coroutines. A
 * new message or emoji stops the routines of the one before, so that it gets its full time. The
 * showcase has no fades and just loops its frames from the moment it is shown. For an id out of
 * range the loader gives an empty list, which the views take as nothing to play.
 */
#include "room/views/ChatViews.h"

#include "framework/ui/Art.h"

namespace Nimbra::Room::Client {
namespace {

constexpr Seconds ChatFade = 0.5s;
constexpr Seconds ChatHold = 5s; ///< From the message, so the fade-in counts.

constexpr Seconds EmojiFrameTime = 0.05s;
constexpr Seconds EmojiFadeIn = 0.25s;
constexpr Seconds EmojiHold = 4s;
constexpr Seconds EmojiFadeOut = 0.75s;

// The list is taken by value because the routine outlives the call that starts it. It must not be
// empty, since the step to the next frame divides by its size.
Routine LoopFrames(Component& view, QStringList frames) {
    const Picture image(view, ".");
    for (qsizetype frame = 0;; frame = (frame + 1) % frames.size()) {
        image.SetSprite(frames[frame]);
        co_await Wait(EmojiFrameTime);
    }
}

} // namespace

ChatView::ChatView(Component& parent, const QString& path) : Component(parent, path) {
    Hide();
}

void ChatView::Show(const QString& msg) {
    StopRoutines();
    _text.SetText(msg);
    _fade = Fade(*this, 1, ChatFade);
    Hold();
}

void ChatView::Hide() {
    StopRoutines();
    _fade.Stop();
    SetAlpha(0);
    _text.SetText({});
}

Routine ChatView::Hold() {
    co_await Wait(ChatHold);
    _fade = Fade(*this, 0, ChatFade);
}

void EmojiShowcaseView::OnShown() {
    if (!_sprites.isEmpty())
        LoopFrames(*this, _sprites);
}

EmojiView::EmojiView(Component& parent, const QString& path) : Component(parent, path) {
    ResetEmoji();
}

void EmojiView::Show(const QStringList& frames) {
    ResetEmoji();
    if (!frames.isEmpty())
        Play(frames);
}

void EmojiView::ResetEmoji() {
    StopRoutines();
    StopTweens();
    _image.SetSprite({});
    SetAlpha(0);
}

Routine EmojiView::Play(QStringList frames) {
    const Routine loop = LoopFrames(*this, frames);
    _image.SetNativeSize();
    co_await Fade(*this, 1, EmojiFadeIn);
    co_await Wait(EmojiHold);
    co_await Fade(*this, 0, EmojiFadeOut, Ease::InSine);
    // The loop has no end of its own, and would go on changing the picture after it has faded out.
    loop.Stop();
}

QStringList EmojiLoader::LoadEmoji(int emoji) {
    QStringList frames;
    if (emoji < 1 || emoji > Art::EmojiCount)
        return frames;
    // Ids count from 1 but the art counts from 0, so emoji 1 loads the frames of index 0.
    for (int frame = 0; frame < Art::EmojiFrameCount; ++frame)
        frames.append(Art::Emoji(emoji - 1, frame));
    return frames;
}

} // namespace Nimbra::Room::Client
