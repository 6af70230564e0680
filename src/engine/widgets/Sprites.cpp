#include "engine/widgets/Sprites.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QThreadPool>
#include <QXmlStreamReader>

#include <array>
#include <span>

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

QString KeyOf(const QString& name, QSize pixels) {
    return QStringLiteral("%1 %2 %3").arg(name).arg(pixels.width()).arg(pixels.height());
}

/// Rounds as the raster engine does when it multiplies two bytes.
constexpr int TimesByte(int value, int byte) {
    const int product = value * byte;
    return (product + (product >> 8) + 0x80) >> 8;
}

} // namespace

QImage Tinted(const QImage& source, const QColor& tint) {
    const bool isOpaqueGrey = tint.alpha() == 255 && tint.red() == tint.green() && tint.green() == tint.blue();
    return isOpaqueGrey ? Greyed(source, tint.red()) : Multiplied(source, tint);
}

// One pass over the pixels after the painter's own unmultiplying, which gives to the byte what `Multiplied` gives, as
// its test shows: a card that dims is tinted grey in every frame of its fade, and the painter's multiply goes over
// each pixel several times.
QImage Greyed(const QImage& source, int level) {
    std::array<uchar, 256> ofOpaque{};
    for (int value = 0; value < 256; ++value)
        ofOpaque[value] = static_cast<uchar>(TimesByte(value, level));
    const QImage plain = source.convertToFormat(QImage::Format_ARGB32);
    QImage result(plain.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < plain.height(); ++y) {
        const std::span from(reinterpret_cast<const QRgb*>(plain.constScanLine(y)), plain.width());
        auto* to = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (const QRgb pixel : from) {
            const int alpha = qAlpha(pixel);
            const int red = ofOpaque[qRed(pixel)];
            const int green = ofOpaque[qGreen(pixel)];
            const int blue = ofOpaque[qBlue(pixel)];
            *to++ = alpha == 255 ? qRgb(red, green, blue)
                                 : qRgba(TimesByte(red, alpha), TimesByte(green, alpha), TimesByte(blue, alpha), alpha);
        }
    }
    return result;
}

QImage Multiplied(const QImage& source, const QColor& tint) {
    QImage opaque(source.size(), QImage::Format_RGB32);
    opaque.fill(Qt::black);
    QPainter painter(&opaque);
    painter.drawImage(0, 0, source.convertToFormat(QImage::Format_ARGB32).convertToFormat(QImage::Format_RGB32));
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    painter.fillRect(opaque.rect(), QColor(tint.rgb()));
    painter.end();

    QImage result = opaque.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    painter.begin(&result);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, source);
    // An opaque tint would leave every pixel as it is.
    if (tint.alpha() < 255)
        painter.fillRect(result.rect(), tint);
    painter.end();
    return result;
}

QImage Within(const QImage& source, const QPainterPath& shape) {
    QImage result(source.size(), QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(shape, source);
    painter.end();
    return result;
}

QPainterPath Circle(const QRectF& bounds) {
    QPainterPath circle;
    circle.addEllipse(bounds);
    return circle;
}

Sprites& Sprites::Shared() {
    static Sprites sprites;
    return sprites;
}

QSizeF Sprites::NativeSize(const QString& name) {
    const auto known = _nativeSizes.constFind(name);
    return known != _nativeSizes.cend() ? *known : *_nativeSizes.insert(name, ReadSize(name));
}

std::shared_future<QImage> Sprites::Render(const QString& name, QSize pixels) {
    const QString key = KeyOf(name, pixels);
    if (const auto* cached = _renderings.object(key))
        return *cached;

    const auto drawing = std::make_shared<std::packaged_task<QImage()>>([=] { return Draw(name, pixels); });
    std::shared_future<QImage> rendering = drawing->get_future();
    QThreadPool::globalInstance()->start([drawing] { (*drawing)(); });
    const qsizetype bytes = qsizetype{4} * pixels.width() * pixels.height();
    _renderings.insert(key, std::make_unique<std::shared_future<QImage>>(rendering).release(), bytes);
    return rendering;
}

QImage Sprites::Tinted(const QString& name, QSize pixels, const QColor& tint) {
    const QString key = KeyOf(name, pixels) + u' ' + tint.name(QColor::HexArgb);
    if (const QImage* cached = _tinted.object(key))
        return *cached;
    QImage tinted = Detail::Tinted(Render(name, pixels).get(), tint);
    const qsizetype bytes = tinted.sizeInBytes();
    _tinted.insert(key, std::make_unique<QImage>(tinted).release(), bytes);
    return tinted;
}

QImage Sprites::Round(const QString& name, QSize pixels, const QColor& tint) {
    const QString key = KeyOf(name, pixels) + u' ' + tint.name(QColor::HexArgb);
    if (const QImage* cached = _round.object(key))
        return *cached;
    const QImage source = tint != Qt::white ? Tinted(name, pixels, tint) : Render(name, pixels).get();
    QImage round = Within(source, Circle(source.rect()));
    const qsizetype bytes = round.sizeInBytes();
    _round.insert(key, std::make_unique<QImage>(round).release(), bytes);
    return round;
}

} // namespace Nimbra::Detail
