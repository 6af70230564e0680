#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QStringList>

#include <string>
#include <vector>

class QQuickItem;

namespace Nimbra::Testing {

class Driver;

/// What the player would find wrong with a screen: one line each.
struct LayoutFinding {
    enum class Rule { SmallText, Covered, SeeThrough, Overflow, English, TwoDialogs };
    Rule Kind;
    /// The items' paths and what is wrong with them.
    QString Line;
    /// Where to outline the fault on the canvas: the item at fault, and the one that covers it if any.
    QRectF Where;
    QRectF Other;
    /// The item at fault, and the one that covers it if any, while the screen stays as it was read.
    const QQuickItem* Item = nullptr;
    const QQuickItem* Cover = nullptr;
};

QString NameOf(LayoutFinding::Rule rule);

struct LayoutInspection {
    /// The part of the canvas that the screen shows.
    QRectF Screen;
    /// Whether the screen is in a language that is not written in Latin letters.
    bool ChecksEnglish = false;
    /// Texts that the site gives, such as the room's name, which are not ours to translate.
    QStringList SitesOwn;
};

/// The three shapes of screen that a layout is read at: a wide phone's, a narrow phone's and a tablet's.
inline constexpr QSize LayoutScreens[] = {{1280, 720}, {800, 360}, {1024, 768}};

/// Shows the app's screen at `screen` as the player would next see it: a scene lays some of its things out only at
/// the frame after it takes a new size, so a frame is stepped before anything is read.
void ShowAt(Driver& app, QSize screen);

/// Reads every visible item on `canvas` and finds:
/// - a text drawn under 20 units high on the canvas;
/// - a text (a name, an amount, a hand's name, a label), a card, a tile, a player's picture or an enabled button more
///   than a sliver covered by a painted item drawn above it that is not its own part (but for a seat's emoji over
///   the seat's own picture and the top of its name, where it plays for its few seconds), or two dialogs open at once;
/// - a card or tile drawn see-through, so that what lies beneath shows through it;
/// - a text wider or taller than its box, cut short (a player's name may be, as a last resort, and a chat remark of
///   more than 40 letters, which no bubble beside a phone's seat holds whole), or out of the screen;
/// - with `ChecksEnglish`, a text of our own that holds a word of three or more Latin letters, or a picture of words
///   drawn in English ("prize/en_normal") where each language has its own.
/// Under an open dialog only the dialog is read.
std::vector<LayoutFinding> InspectLayout(QQuickItem& canvas, const LayoutInspection& inspection);
/// The same for the app's screen at its current size.
std::vector<LayoutFinding> InspectLayout(const Driver& app, bool checksEnglish, const QStringList& sitesOwn = {});
/// The same at each of the three shapes of screen, each shown as `ShowAt` shows it, one line a finding with its size:
/// empty when the screen is right at all three. The app is left at the last size.
std::string LayoutFaults(Driver& app, bool checksEnglish, const QStringList& sitesOwn = {});

/// The felt's cloth inside its rail, where the felt's picture `felt` draws it on the screen: opaque there, clear
/// elsewhere.
QImage ClothOf(const QQuickItem& felt);
/// The whole felt, its rail and cloth, drawn as `ClothOf` draws the cloth: opaque inside the rail's outer edge, and
/// beyond it only the felt's faint shadow, less than half opaque.
QImage FeltOf(const QQuickItem& felt);
/// Whether all of `box`, on the screen, lies on the cloth, clear of the rail and its gold edge: its corners, 1 inside,
/// and the middles of its edges, where a rounded corner or a straight edge of the cloth would cut it.
bool OnTheCloth(const QImage& cloth, const QRectF& box);
/// Each shown opaque rounded box below `root` through which the cloth under it shows on `shot`, as "path: n points,
/// first at x,y": a point inside it, clear of its rounded corners and a little in from its edge, drawn in the cloth's
/// own colour there. A rounded box drawn in pieces under a scale that falls between pixels leaves such a column.
QStringList ClothThroughBoxes(QQuickItem& root, const QImage& shot, const QImage& cloth);
/// Each shown opaque rounded box below `root`, with items of its own or without, whose face on `shot` is not drawn
/// whole, as "path: n points, first at x,y": a point of its face, clear of its rounded corners and its border, that no
/// other item is drawn over and that differs from the box's colour there (a gradient's, the middle of its row's or
/// column's points). A rounded box drawn in pieces under a scale that falls between pixels leaves such a seam, through
/// which whatever lies under it shows.
QStringList SeamsInBoxes(QQuickItem& root, const QImage& shot);
/// How many points of `area` on `shot` are drawn in `colour`, each of its parts within 40.
int PointsOfColour(const QImage& shot, const QRectF& area, const QColor& colour);

} // namespace Nimbra::Testing
