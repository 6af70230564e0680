#pragma once

#include <QCache>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QPainterPath>

#include <future>

namespace Nimbra::Detail {

/// The picture in the tint's colour, its alpha kept: the tint multiplies the colours, and its own alpha the whole.
QImage Tinted(const QImage& source, const QColor& tint);
/// `Tinted` in an opaque grey of this level, in one pass.
QImage Greyed(const QImage& source, int level);
/// `Tinted` by the painter, in any colour.
QImage Multiplied(const QImage& source, const QColor& tint);
/// The picture cut to the shape, its edge smoothed.
QImage Within(const QImage& source, const QPainterPath& shape);
/// The circle that fills the bounds.
QPainterPath Circle(const QRectF& bounds);

/// Draws our SVG pictures, several at a time, and keeps the most recently used renderings, and the most recently used
/// tinted ones apart.
/// The render thread comes here only while the main thread is held, so it needs no lock.
class Sprites {
public:
    static Sprites& Shared();

    /// Warns, and is empty, if there is no such picture.
    QSizeF NativeSize(const QString& name);

    /// Starts drawing on a worker thread unless that is done or under way. Waiting for the result is up to the caller,
    /// so that all the pictures of a frame can be asked for first.
    std::shared_future<QImage> Render(const QString& name, QSize pixels);
    /// The rendering in the tint's colour, tinted here unless it is kept, so that a picture shown again in the same
    /// colour, as a button's icon, is not tinted again. A tint that changes in every frame of a fade fills only the
    /// small budget of its own.
    QImage Tinted(const QString& name, QSize pixels, const QColor& tint);
    /// The rendering cut round, in the tint's colour unless that is white, kept apart, so that a seat's picture that
    /// comes back each round from under the cards that lay over it is not cut out again.
    QImage Round(const QString& name, QSize pixels, const QColor& tint);

    /// What the renderings that are kept take, tinted or not.
    [[nodiscard]] qsizetype KeptBytes() const {
        return _renderings.totalCost() + _tinted.totalCost() + _round.totalCost();
    }

private:
    static constexpr qsizetype CacheBytes = qsizetype{12} * 1024 * 1024;
    static constexpr qsizetype TintedCacheBytes = qsizetype{1} * 1024 * 1024;
    static constexpr qsizetype RoundCacheBytes = qsizetype{1} * 1024 * 1024;

    QHash<QString, QSizeF> _nativeSizes;
    QCache<QString, std::shared_future<QImage>> _renderings{CacheBytes};
    QCache<QString, QImage> _tinted{TintedCacheBytes};
    QCache<QString, QImage> _round{RoundCacheBytes};
};

} // namespace Nimbra::Detail
