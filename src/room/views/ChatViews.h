#pragma once

#include "engine/Engine.h"

#include <QStringList>

// What a seat says and shows. The end of a round shortens none of it.

namespace Nimbra::Room::Client {

/// A `ChatBubble` that fades in with a message, and out five seconds later.
class ChatView : public Component {
public:
    ChatView(Component& parent, const QString& path);

    void Show(const QString& msg);
    void Hide();

private:
    Routine Hold();

    Label _text{*this, "."};
    TaskSlot _fade;
};

/// Loops frames on its `Picture` for as long as it is visible.
class EmojiShowcaseView : public Component {
public:
    EmojiShowcaseView(Component& parent, const QString& path, QStringList sprites)
        : Component(parent, path), _sprites(std::move(sprites)) {}

private:
    void OnShown() override;

    QStringList _sprites;
};

/// Plays an emoji on its `Picture` for five seconds.
class EmojiView : public Component {
public:
    EmojiView(Component& parent, const QString& path);

    /// With no frames it only clears the view.
    void Show(const QStringList& frames);
    void ResetEmoji();

private:
    Routine Play(QStringList frames);

    Picture _image{*this, "."};
};

/// The frames of the emoji.
struct EmojiLoader {
    /// Empty unless `emoji` is from 1 to 25.
    static QStringList LoadEmoji(int emoji);
};

} // namespace Nimbra::Room::Client
