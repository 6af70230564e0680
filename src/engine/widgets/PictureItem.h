#pragma once

#include <QImage>
#include <QQuickItem>

namespace Nimbra {

/// The QML type `Picture`: one of our SVG pictures, drawn sharp at the size it has on the screen, or a downloaded
/// image. Tint, radial fill and the round crop are done with QPainter, so they need no shader.
/// Picture.qmltypes describes it to qmllint.
class PictureItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString name READ Name WRITE SetName NOTIFY changed)
    Q_PROPERTY(QColor tint MEMBER _tint NOTIFY changed)
    Q_PROPERTY(double fill MEMBER _fill NOTIFY changed)
    Q_PROPERTY(bool round MEMBER _isRound NOTIFY changed)
    Q_PROPERTY(bool stretch MEMBER _stretches NOTIFY changed)

public:
    explicit PictureItem(QQuickItem* parent = nullptr);

    [[nodiscard]] QString Name() const { return _name; }
    void SetName(const QString& name);
    void SetImage(const QImage& image);
    [[nodiscard]] bool HasImage() const { return !_image.isNull(); }

Q_SIGNALS:
    void changed();

private:
    void Refresh();
    void componentComplete() override;
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

    [[nodiscard]] QRectF DrawnArea() const;
    /// Empty while there is nothing to draw.
    [[nodiscard]] QSize PixelSize() const;
    [[nodiscard]] double PixelsPerUnit() const;
    [[nodiscard]] QImage Render(QSize pixels) const;

    QString _name;
    QImage _image;
    QColor _tint = Qt::white;
    double _fill = 1;
    bool _isRound = false;
    bool _stretches = false;
    QMetaObject::Connection _rescaling;
};

} // namespace Nimbra
