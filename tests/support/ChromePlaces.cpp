#include "support/ChromePlaces.h"

#include "engine/scene/Stage.h"

#include <QQuickItem>

namespace Nimbra::Testing {
namespace {

QRectF OnCanvas(const Driver& app, const QString& path) {
    const QQuickItem& item = *app.Find(path).Item();
    return app.GetStage().GetWindow().Canvas().Item()->mapRectFromItem(&item,
                                                                       QRectF(0, 0, item.width(), item.height()));
}

} // namespace

void ExpectInBottomBand(const Driver& app, std::span<const BandPlace> places) {
    for (const auto& [path, left, right] : places) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(app.IsShown(path));
        const QRectF place = OnCanvas(app, path);
        EXPECT_GE(place.top(), 720 - 88);
        EXPECT_LE(place.bottom(), 720);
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
    EXPECT_LE(place.bottom(), 72) << path.toStdString();
    EXPECT_GT(place.left(), 640) << path.toStdString();
}

} // namespace Nimbra::Testing
