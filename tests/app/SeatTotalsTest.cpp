#include "lobby/Games.h"
#include "player/AutoPlayer.h"
#include "support/ItemSearch.h"
#include "support/LayoutCheck.h"
#include "support/LayoutItems.h"
#include "support/SeatPlaces.h"

#include <QFontMetricsF>
#include <QQuickItem>

#include <algorithm>
#include <limits>
#include <tuple>

namespace Nimbra::Testing {
namespace {

/// The size of the digits of a pair's total over a seat's tiles, so that they read on a phone: the body text's at
/// QiuQiu, whose rows of four tiles stand close under and beside each other, over the banker tables' top row, under
/// the cloth's edge, and over their own hand at the bottom, whose tiles are large; the large text's over the banker
/// tables' other seats. And how far their ink keeps over the tiles under them.
constexpr double BodyDigits = 24;
constexpr double LargeDigits = 28;
constexpr double OverTheTiles = 1;

/// How the player comes to the table: seated at the first free one of a few seats, or watching.
struct Arrival {
    GameType Game;
    std::initializer_list<int> Seats;
};

const Arrival Arrivals[] = {
    {GameType::DominoPlayer, {2, 4, 1}}, {GameType::DominoPlayer, {}}, {GameType::DominoDealer, {3, 6, 1}},
    {GameType::DominoDealer, {}},        {GameType::Ceme, {5, 2, 7}},  {GameType::Ceme, {}},
    {GameType::CemeAdu, {4, 1, 6}},      {GameType::CemeAdu, {}},
};

void PrintTo(const Arrival& arrival, std::ostream* out) {
    *out << NameOfGame(testing::TestParamInfo<GameType>(arrival.Game, 0));
}

std::string NameOfCase(const testing::TestParamInfo<Arrival>& info) {
    return NameOfGame(testing::TestParamInfo<GameType>(info.param.Game, info.index)) +
           (info.param.Seats.size() > 0 ? "_Seated" : "_Watching");
}

/// Where a total's digits are inked, on the canvas: the glyphs' tight box on the text's baseline, centred along it.
QRectF InkOf(const QQuickItem& total) {
    const QString text = Layout::TextOf(total);
    QFont font = total.property("font").value<QFont>();
    font.setPixelSize(static_cast<int>(Layout::FontSizeOf(total)));
    const QFontMetricsF metrics(font);
    const QRectF glyphs = metrics.tightBoundingRect(text);
    const double left = (total.width() - metrics.horizontalAdvance(text)) / 2;
    return total.mapRectToScene(glyphs.translated(left, total.baselineOffset()));
}

/// What is wrong with the pair totals shown over the seats' tiles now, and how many there are.
QStringList TotalFaults(QQuickItem& seats, double digitSize, int& totals) {
    QStringList faults;
    double topRow = std::numeric_limits<double>::infinity();
    for (QQuickItem* seat : ShownSeats(seats))
        topRow = std::min(topRow, PlateOf(*seat).top());
    for (QQuickItem* seat : ShownSeats(seats)) {
        std::vector<QRectF> tiles;
        for (QQuickItem* part : Descendants(*seat)) {
            if (CanBeSeen(*part) && Layout::KindOf(*part) == Layout::Kind::Tile)
                tiles.push_back(CanvasRect(*part));
        }
        for (QQuickItem* part : Descendants(*seat)) {
            const QString name = part->objectName();
            if ((name != "point01" && name != "point02") || !CanBeSeen(*part) || Layout::TextOf(*part).isEmpty())
                continue;
            ++totals;
            const QString what = QString("%1/%2 \"%3\"").arg(seat->objectName(), name, Layout::TextOf(*part));
            const double scale = CanvasRect(*part).height() / part->height();
            const bool inTheTopRow = PlateOf(*seat).top() < topRow + 1;
            const double least = seat->property("handAtBottom").toBool() || inTheTopRow ? BodyDigits : digitSize;
            if (Layout::FontSizeOf(*part) < least)
                faults << QString("%1 at %2").arg(what).arg(Layout::FontSizeOf(*part));
            if (part->property("truncated").toBool())
                faults << what + " cut short";
            const QRectF ink = InkOf(*part);
            if (!CanvasRect(*part).adjusted(-0.5, -0.5, 0.5, 0.5).contains(ink))
                faults << QString("%1 inked out of its box, %2 to %3 in %4 to %5")
                              .arg(what)
                              .arg(ink.top() / scale)
                              .arg(ink.bottom() / scale)
                              .arg(CanvasRect(*part).top() / scale)
                              .arg(CanvasRect(*part).bottom() / scale);
            for (const QRectF& tile : tiles) {
                if (ink.left() < tile.right() && tile.left() < ink.right() && tile.top() >= ink.center().y() &&
                    tile.top() - ink.bottom() < OverTheTiles * scale) {
                    faults << QString("%1 %2 over its tiles").arg(what).arg((tile.top() - ink.bottom()) / scale);
                    break;
                }
            }
        }
    }
    return faults;
}

struct SeatTotals : testing::TestWithParam<Arrival> {};

/// At QiuQiu and the banker domino tables, seated at a few seats and watching, at the result, where every hand lies
/// open: each pair's total over a seat's tiles is drawn at its table's size or larger, not shrunk nor cut short, and
/// its digit's ink stands whole inside its own box, over its tiles and clear of them, at 1280 x 720 and 800 x 360.
TEST_P(SeatTotals, ReadLargeAndWholeOverTheirTiles) {
    const Arrival& arrival = GetParam();
    AppDriver app;
    AutoPlayer player(app);
    if (arrival.Seats.size() > 0)
        app.SitAtOneOf(arrival.Game, arrival.Seats);
    else
        app.Watch(arrival.Game);
    player.PlayToResult();
    QQuickItem& seats = *app.Find("seat0").Item()->parentItem();
    for (const QSize screen : {QSize(1280, 720), QSize(800, 360)}) {
        SCOPED_TRACE(testing::Message() << screen.width() << " x " << screen.height());
        ShowAt(app, screen);
        int totals = 0;
        const double digits = arrival.Game == GameType::DominoPlayer ? BodyDigits : LargeDigits;
        EXPECT_EQ(TotalFaults(seats, digits, totals).join('\n').toStdString(), "");
        EXPECT_GE(totals, 2) << "totals over the seats' tiles";
    }
    app.Resize({1280, 720});
}

INSTANTIATE_TEST_SUITE_P(, SeatTotals, testing::ValuesIn(Arrivals), NameOfCase);

} // namespace
} // namespace Nimbra::Testing
