/*
 * Rasterises SVG resources on the global thread pool and keeps the results in caches whose costs
 * are counted in bytes. Render returns a shared future at once, while Tinted and Round wait for
 * it, work on the pixels in the calling thread and store what they made in caches of their own.
 * The worker tasks touch only their own copies of name and size and the image they draw, never the
 * caches, which have no lock. The free functions keep no state and return new images.
 */
#include "engine/widgets/Sprites.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QThreadPool>
#include <QXmlStreamReader>

#include <array>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Nimbra::Detail {
namespace {

QString FileOf(const QString& name) {
    return QStringLiteral(":/art/%1.svg").arg(name);
}

/// From the root element alone, which is much quicker than parsing the picture.
QSizeF ReadSize(const QString& name) {
    QFile file(FileOf(name));
    QXmlStreamReader xml(&file);
    // The reader pulls its data lazily, so the file may be opened after it is attached. NativeSize
    // keeps the zero size too, so a missing picture is reported once by it, not at each call.
    if (!file.open(QIODevice::ReadOnly) || !xml.readNextStartElement()) {
        qWarning("There is no picture %s", qUtf8Printable(file.fileName()));
        return {0, 0};
    }
    return {xml.attributes().value("width").toDouble(), xml.attributes().value("height").toDouble()};
}

// Runs on a worker thread, with a renderer of its own. The drawing is stretched to the whole
// image, so the proportions are up to the caller.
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
    // Divides by 255 without a division: 255 * 255 = 65025, plus 254 and 128 is 65407, which
    // shifts down to 255. A bare shift of the product would give 254 and darken white.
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
// each pixel several times. Each colour is multiplied by the grey and then by the alpha, which leaves an opaque
// pixel's colours as they are.
QImage Greyed(const QImage& source, int level) {
    std::array<uchar, 256> byLevel{};
    for (int value = 0; value < 256; ++value)
        byLevel[value] = static_cast<uchar>(TimesByte(value, level));
    // Unmultiplied colours are needed, since the alpha is multiplied in again below.
    const QImage plain = source.convertToFormat(QImage::Format_ARGB32);
    QImage result(plain.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < plain.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(plain.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(result.scanLine(y));
        int x = 0;
#if defined(__SSE2__)
        // Four pixels at a time, each byte in a 16-bit lane.
        const __m128i zero = _mm_setzero_si128();
        const __m128i levels = _mm_set1_epi16(static_cast<short>(level));
        const __m128i half = _mm_set1_epi16(0x80);
        const __m128i alphas = _mm_set1_epi32(static_cast<int>(0xff000000U));
        // The same sum as TimesByte. Its largest value, 65407, still fits an unsigned 16-bit lane,
        // and the logical shift reads it as unsigned.
        const auto times = [half](__m128i value, __m128i byte) {
            const __m128i product = _mm_mullo_epi16(value, byte);
            return _mm_srli_epi16(_mm_add_epi16(product, _mm_add_epi16(_mm_srli_epi16(product, 8), half)), 8);
        };
        const auto tinted = [&](__m128i pixels) {
            // Alpha is the highest byte of a pixel and so lane 3 of its four; 0xff copies that
            // lane over the other three.
            const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(pixels, 0xff), 0xff);
            return times(times(pixels, levels), alpha);
        };
        for (; x + 4 <= plain.width(); x += 4) {
            const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
            const __m128i colours =
                _mm_packus_epi16(tinted(_mm_unpacklo_epi8(pixels, zero)), tinted(_mm_unpackhi_epi8(pixels, zero)));
            // The alpha lane was multiplied along with the colours, so its result is dropped and
            // the original alpha put back.
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to + x),
                             _mm_or_si128(_mm_andnot_si128(alphas, colours), _mm_and_si128(alphas, pixels)));
        }
#endif
        // Takes the pixels left over: at a width of 10, x is 8 here and two remain. Without SSE2
        // it does the whole row.
        for (; x < plain.width(); ++x) {
            const QRgb pixel = from[x];
            const int alpha = qAlpha(pixel);
            to[x] = qRgba(TimesByte(byLevel[qRed(pixel)], alpha), TimesByte(byLevel[qGreen(pixel)], alpha),
                          TimesByte(byLevel[qBlue(pixel)], alpha), alpha);
        }
    }
    return result;
}

QImage Multiplied(const QImage& source, const QColor& tint) {
    QImage opaque(source.size(), QImage::Format_RGB32);
    opaque.fill(Qt::black);
    QPainter painter(&opaque);
    // The first conversion divides the alpha out of the colours, the second drops it, so that the
    // multiply works on plain opaque colours.
    painter.drawImage(0, 0, source.convertToFormat(QImage::Format_ARGB32).convertToFormat(QImage::Format_RGB32));
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    painter.fillRect(opaque.rect(), QColor(tint.rgb()));
    painter.end();

    QImage result = opaque.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    painter.begin(&result);
    // DestinationIn scales what is there by the alpha of what is drawn: first the source's, then
    // the tint's. A source alpha of 128 under a tint alpha of 128 ends near 64.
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
    // The image serves as a brush anchored at the origin, so its pixels stay where they were.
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

    // The task runs after this call has returned, so it copies name and size. A packaged_task
    // cannot be copied, while the pool's function must be, hence the shared pointer.
    const auto drawing = std::make_shared<std::packaged_task<QImage()>>([=] { return Draw(name, pixels); });
    std::shared_future<QImage> rendering = drawing->get_future();
    QThreadPool::globalInstance()->start([drawing] { (*drawing)(); });
    // The image does not exist yet, so its cost is worked out at four bytes a pixel: 512 x 512
    // takes 1 MiB of the budget.
    const qsizetype bytes = qsizetype{4} * pixels.width() * pixels.height();
    // The cache owns the pointer and may delete it at once if the cost exceeds its budget, so the
    // caller gets the local copy. Tinted and Round do likewise.
    _renderings.insert(key, std::make_unique<std::shared_future<QImage>>(rendering).release(), bytes);
    return rendering;
}

QImage Sprites::Tinted(const QString& name, QSize pixels, const QColor& tint) {
    // The key includes the tint's alpha, so a translucent tint and an opaque one of the same
    // colour are kept apart.
    const QString key = KeyOf(name, pixels) + u' ' + tint.name(QColor::HexArgb);
    if (const QImage* cached = _tinted.object(key))
        return *cached;
    // The qualifier is needed because the member of the same name hides the free function. The
    // call blocks until the worker has finished.
    QImage tinted = Detail::Tinted(Render(name, pixels).get(), tint);
    const qsizetype bytes = tinted.sizeInBytes();
    _tinted.insert(key, std::make_unique<QImage>(tinted).release(), bytes);
    return tinted;
}

QImage Sprites::Round(const QString& name, QSize pixels, const QColor& tint) {
    const QString key = KeyOf(name, pixels) + u' ' + tint.name(QColor::HexArgb);
    if (const QImage* cached = _round.object(key))
        return *cached;
    // A coloured source is also left in the tinted cache; a white one skips it.
    const QImage source = tint != Qt::white ? Tinted(name, pixels, tint) : Render(name, pixels).get();
    QImage round = Within(source, Circle(source.rect()));
    const qsizetype bytes = round.sizeInBytes();
    _round.insert(key, std::make_unique<QImage>(round).release(), bytes);
    return round;
}

} // namespace Nimbra::Detail
