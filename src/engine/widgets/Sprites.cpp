#include "engine/widgets/Sprites.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QThreadPool>
#include <QXmlStreamReader>

namespace Nimbra::Detail {
namespace {

QString FileOf(const QString& name) {
    return QStringLiteral(":/art/%1.svg").arg(name);
}

/// From the root element alone, which is much quicker than parsing the picture.
QSizeF ReadSize(const QString& name) {
    QFile file(FileOf(name));
    QXmlStreamReader xml(&file);
    if (!file.open(QIODevice::ReadOnly) || !xml.readNextStartElement()) {
        qWarning("There is no picture %s", qUtf8Printable(file.fileName()));
        return {0, 0};
    }
    return {xml.attributes().value("width").toDouble(), xml.attributes().value("height").toDouble()};
}

QImage Draw(const QString& name, QSize pixels) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QSvgRenderer(FileOf(name)).render(&painter, image.rect());
    painter.end();
    return image;
}

} // namespace

Sprites& Sprites::Shared() {
    static Sprites sprites;
    return sprites;
}

QSizeF Sprites::NativeSize(const QString& name) {
    const auto known = _nativeSizes.constFind(name);
    return known != _nativeSizes.cend() ? *known : *_nativeSizes.insert(name, ReadSize(name));
}

std::shared_future<QImage> Sprites::Render(const QString& name, QSize pixels) {
    const QString key = QStringLiteral("%1 %2 %3").arg(name).arg(pixels.width()).arg(pixels.height());
    if (const auto* cached = _renderings.object(key))
        return *cached;

    const auto drawing = std::make_shared<std::packaged_task<QImage()>>([=] { return Draw(name, pixels); });
    std::shared_future<QImage> rendering = drawing->get_future();
    QThreadPool::globalInstance()->start([drawing] { (*drawing)(); });
    const qsizetype bytes = qsizetype{4} * pixels.width() * pixels.height();
    _renderings.insert(key, std::make_unique<std::shared_future<QImage>>(rendering).release(), bytes);
    return rendering;
}

} // namespace Nimbra::Detail
