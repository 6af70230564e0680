/*
 * Draws a sprite or a downloaded image at the pixel size it covers on the screen and hands it to
 * the scene graph as a texture. Property changes, a new size, a new scale or a visibility change
 * lead to Refresh, which schedules a polish and a repaint. The polish starts the sprite's drawing
 * on a worker thread; updatePaintNode later waits for that result through Render, which adds what
 * else the properties ask for. Both steps take their size from PixelSize, so the repaint finds the
 * rendering that the polish asked for.
 */
#include "engine/widgets/PictureItem.h"

#include "engine/scene/Lookup.h"
#include "engine/widgets/Sprites.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGImageNode>

namespace Nimbra {

using Detail::Sprites;
using Detail::Tinted;
using Detail::Within;

namespace {

QImage CropToFill(const QImage& source, QSize pixels) {
    // The largest area of the target's proportions that fits in the source: for a 200 x 100 image
    // and 50 x 50 pixels it is 100 x 100, cut from (50, 0). At least one pixel is kept, however
    // narrow the target.
    const QSize kept = pixels.scaled(source.size(), Qt::KeepAspectRatio).expandedTo({1, 1});
    const QPoint corner((source.width() - kept.width()) / 2, (source.height() - kept.height()) / 2);
    return source.copy({corner, kept})
        .scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

PictureItem::PictureItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    connect(this, &PictureItem::changed, this, &PictureItem::Refresh);
}

void PictureItem::SetName(const QString& name) {
    if (name == _name && _image.isNull())
        return;
    _name = name;
    _image = {};
    // The empty name leaves the implicit size as it was.
    if (!name.isEmpty()) {
        const QSizeF size = Sprites::Shared().NativeSize(name);
        setImplicitSize(size.width(), size.height());
    }
    Q_EMIT changed();
}

// Leaves the name and the implicit size alone; a null image brings the named sprite back.
void PictureItem::SetImage(const QImage& image) {
    _image = image;
    Refresh();
}

void PictureItem::Refresh() {
    polish();
    update();
}

/// Most pictures have their size by now, so their drawing can go on while the rest of the scene is made.
void PictureItem::componentComplete() {
    QQuickItem::componentComplete();
    if (window())
        updatePolish();
}

/// Every picture of a frame comes here before any is needed, so they are drawn side by side.
void PictureItem::updatePolish() {
    if (const QSize pixels = PixelSize(); !pixels.isEmpty() && _image.isNull())
        Sprites::Shared().Render(_name, pixels);
}

QSGNode* PictureItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    // Holding the old node here deletes it when nothing is to be drawn, as Qt expects of an item
    // that returns null.
    std::unique_ptr<QSGImageNode> node(static_cast<QSGImageNode*>(old));
    const QSize pixels = PixelSize();
    if (pixels.isEmpty())
        return nullptr;
    if (!node) {
        node.reset(window()->createImageNode());
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
    }
    node->setTexture(window()->createTextureFromImage(Render(pixels), QQuickWindow::TextureCanUseAtlas));
    node->setSourceRect(QRectF({}, pixels));
    node->setRect(DrawnArea());
    return node.release();
}

void PictureItem::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size())
        Refresh();
}

void PictureItem::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange) {
        disconnect(_rescaling);
        if (data.window)
            _rescaling = connect(&Detail::CanvasOf(*this), &QQuickItem::scaleChanged, this, &PictureItem::Refresh);
    } else if (change == ItemVisibleHasChanged || change == ItemDevicePixelRatioHasChanged) {
        Refresh(); // A hidden picture holds no pixels.
    }
}

QRectF PictureItem::DrawnArea() const {
    if (_stretches || !_image.isNull())
        return boundingRect();
    // A 100 x 50 sprite in a 200 x 200 item is drawn 200 x 100, with 50 free above and below.
    QRectF area({}, QSizeF(implicitWidth(), implicitHeight()).scaled(size(), Qt::KeepAspectRatio));
    area.moveCenter(boundingRect().center());
    return area;
}

QSize PictureItem::PixelSize() const {
    const bool isBlank = !isVisible() || _fill <= 0 || (_name.isEmpty() && _image.isNull());
    return isBlank ? QSize() : (DrawnArea().size() * PixelsPerUnit()).toSize();
}

double PictureItem::PixelsPerUnit() const {
    // The window must exist here; PixelSize asks only for a picture that is not blank.
    double density = window()->effectiveDevicePixelRatio();
    const QQuickItem* item = this;
    // Shrinking is left out: it is often the start of an animation, after which the picture would stay blurred.
    for (; item->parentItem() && item->parentItem()->parentItem(); item = item->parentItem())
        density *= std::max(1.0, item->scale());
    // The loop stops at the item just below the root, whose scale counts even when it shrinks.
    // With a density of 2, a button at 0.5 and that item at 0.75, the result is 2 * 1 * 0.75 =
    // 1.5.
    return density * item->scale();
}

QImage PictureItem::Render(QSize pixels) const {
    const bool isTinted = _tint != Qt::white;
    Sprites& sprites = Sprites::Shared();
    const bool isOurs = _image.isNull();
    QImage image = !isOurs    ? CropToFill(_image, pixels)
                   : _isRound ? sprites.Round(_name, pixels, _tint)
                   : isTinted ? sprites.Tinted(_name, pixels, _tint)
                              : sprites.Render(_name, pixels).get();
    // A picture of ours comes tinted and cut round from those kept; a downloaded one is tinted and cut here.
    if (!isOurs && isTinted)
        image = Tinted(image, _tint);
    if (!isOurs && _isRound)
        image = Within(image, Detail::Circle(image.rect()));
    const QRectF bounds = image.rect();
    if (_fill < 1) {
        // The arc's box is three times as wide and high as the picture, so the curve passes
        // outside the corners and only the straight edges cut. It starts at twelve o'clock, and a
        // negative sweep runs clockwise: a fill of 0.25 leaves the top right quarter.
        QPainterPath wedge(bounds.center());
        wedge.arcTo(bounds.adjusted(-bounds.width(), -bounds.height(), bounds.width(), bounds.height()), 90,
                    -360 * _fill);
        image = Within(image, wedge);
    }
    return image;
}

} // namespace Nimbra
