#pragma once

#include "engine/scene/Node.h"

#include <QColor>

class QImage;

namespace Nimbra {

/// A `Caption`, or any item with a `text`.
class Label : public Node {
public:
    using Node::Node;

    [[nodiscard]] QString Text() const;
    /// Shown letter for letter, whoever wrote it.
    void SetText(const QString& text) const;
    /// Obeys <b> and <font color="...">. Only for markup that the client wrote itself: pass every parameter through
    /// QString::toHtmlEscaped.
    void SetMarkup(const QString& markup) const;

    [[nodiscard]] QColor Color() const;
    void SetColor(const QColor& color) const;
};

/// A QML `Picture`.
class Picture : public Node {
public:
    using Node::Node;

    /// "cards/spade_A" is assets/art/cards/spade_A.svg. The empty name shows nothing.
    void SetSprite(const QString& name) const;
    [[nodiscard]] QString Sprite() const;
    /// Shows a downloaded picture, cropped about its centre, until the next `SetSprite`.
    void SetImage(const QImage& image) const;
    /// Takes the size that the sprite was drawn at.
    void SetNativeSize() const;

    /// Multiplies the picture's colours and alpha; white leaves it as it is.
    void SetTint(const QColor& tint) const;
    [[nodiscard]] QColor Tint() const;
    /// How much of it shows, clockwise from the top; held within 0 to 1. It also drives a `Ring` or any item with a
    /// `fill`.
    void SetFill(double fill) const;
    [[nodiscard]] double Fill() const;
};

/// Decorative animation by named triggers. The trigger becomes the item's QML `state`, so the QML answers with
/// states and transitions, or with `running: root.state === "Blink"`.
class Animator : public Node {
public:
    using Node::Node;

    /// Starts from the beginning, also when it is the current state.
    void SetTrigger(const QString& trigger) const;
    /// Back to the unnamed state.
    void Reset() const;
    [[nodiscard]] QString State() const;
};

} // namespace Nimbra
