// What a Hold'em table's memory holds, beside the bare window's: bench/run prints it below the tables' costs.

#include "engine/scene/Stage.h"
#include "engine/widgets/PictureItem.h"
#include "engine/widgets/Sprites.h"
#include "player/AutoPlayer.h"
#include "support/ItemSearch.h"

#include "ResidentMemory.h"

#include <QQuickWindow>

#include <malloc.h>

namespace Nimbra::Testing {
namespace {

constexpr double Megabyte = 1024.0 * 1024.0;

/// The pictures on the screen, as the window draws them: each the size that it has there, four bytes a pixel.
std::pair<int, double> PicturesShown(QQuickWindow& window) {
    int pictures = 0;
    double bytes = 0;
    for (QQuickItem* item : Descendants(*window.contentItem())) {
        const auto* picture = qobject_cast<PictureItem*>(item);
        if (!picture || (picture->Name().isEmpty() && !picture->HasImage()) || !CanBeSeen(*item))
            continue;
        const QRectF onScreen = item->mapRectToScene(item->boundingRect());
        const double pixelsPerUnit = window.effectiveDevicePixelRatio();
        ++pictures;
        bytes += 4 * onScreen.width() * pixelsPerUnit * onScreen.height() * pixelsPerUnit;
    }
    return {pictures, bytes};
}

TEST(Breakdown, OfAPokerTable) {
    qunsetenv("QML_DISABLE_DISK_CACHE");
    AppDriver app;
    AutoPlayer player(app);
    app.SetDrawing(true);
    app.Sit(GameType::Poker);
    player.PlayRound();
    player.PlayRound();
    const ResidentParts parts = ResidentParts::OfThisProcess();

    const auto [pictures, pictureBytes] = PicturesShown(app.GetStage().GetWindow().Native());
    const struct mallinfo2 heap = mallinfo2();
    std::printf("%s\n", parts.Row("Hold'em, after two rounds").c_str());
    std::printf(
        "\nIn the heap: %.1f MB in use and %.1f MB free but kept; %d pictures on the screen, %.1f MB at the size "
        "that they are drawn; %.1f MB of renderings kept for later (at most 12)\n",
        static_cast<double>(heap.uordblks + heap.hblkhd) / Megabyte, static_cast<double>(heap.fordblks) / Megabyte,
        pictures, pictureBytes / Megabyte, static_cast<double>(Detail::Sprites::Shared().KeptBytes()) / Megabyte);
}

} // namespace
} // namespace Nimbra::Testing
