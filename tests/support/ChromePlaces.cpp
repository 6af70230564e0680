/*
 * Checks, as test expectations, that controls found by their paths lie in the bands at the
 * screen's top or bottom edge, mapping both the control and the screen into canvas units before
 * comparing them.
 */
#include "support/ChromePlaces.h"

#include "engine/scene/Stage.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace Nimbra::Testing {
namespace {

QQuickItem& Canvas(const Driver& app) {
    return *app.GetStage().GetWindow().Canvas().Item();
}

QRectF OnCanvas(const Driver& app, const QString& path) {
    const QQuickItem& item = *app.Find(path).Item();
    return Canvas(app).mapRectFromItem(&item, QRectF(0, 0, item.width(), item.height()));
}

/// The screen, in the canvas's units: taller than the canvas on a taller screen, where the bars keep to its edges.
QRectF Screen(const Driver& app) {
    QQuickItem& canvas = Canvas(app);
    return canvas.mapRectFromScene(QRectF(QPointF(), canvas.window()->size()));
}

} // namespace

void ExpectInBottomBand(const Driver& app, std::span<const BandPlace> places) {
    for (const auto& [path, left, right] : places) {
        SCOPED_TRACE(path);
        // A hidden control ends the whole check here, so the places after it are not looked at; a
        // wrong edge below lets the loop go on.
        ASSERT_TRUE(app.IsShown(path));
        const QRectF place = OnCanvas(app, path);
        const double bottom = Screen(app).bottom();
        EXPECT_GE(place.top(), bottom - 88);
        EXPECT_LE(place.bottom(), bottom);
        if (left >= 0) {
            EXPECT_EQ(place.left(), left);
        }
        if (right >= 0) {
            EXPECT_EQ(place.right(), right);
        }
    }
}

void ExpectInTopBarsRight(const Driver& app, const QString& path) {
    const QRectF place = OnCanvas(app, path);
    EXPECT_LE(place.bottom(), Screen(app).top() + 72) << path.toStdString();
    // The canvas is 1280 wide, so 640 is its middle.
    EXPECT_GT(place.left(), 640) << path.toStdString();
}

} // namespace Nimbra::Testing
