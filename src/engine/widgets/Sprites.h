#pragma once

#include <QCache>
#include <QHash>
#include <QImage>

#include <future>

namespace Nimbra::Detail {

/// Draws our SVG pictures, several at a time, and keeps the most recently used renderings.
/// The render thread comes here only while the main thread is held, so it needs no lock.
class Sprites {
public:
    static Sprites& Shared();

    /// Warns, and is empty, if there is no such picture.
    QSizeF NativeSize(const QString& name);

    /// Starts drawing on a worker thread unless that is done or under way. Waiting for the result is up to the caller,
    /// so that all the pictures of a frame can be asked for first.
    std::shared_future<QImage> Render(const QString& name, QSize pixels);

    /// What the renderings that are kept take.
    [[nodiscard]] qsizetype KeptBytes() const { return _renderings.totalCost(); }

private:
    static constexpr qsizetype CacheBytes = qsizetype{12} * 1024 * 1024;

    QHash<QString, QSizeF> _nativeSizes;
    QCache<QString, std::shared_future<QImage>> _renderings{CacheBytes};
};

} // namespace Nimbra::Detail
