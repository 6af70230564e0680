#include "engine/platform/Localization.h"
#include "engine/scene/Stage.h"
#include "framework/packets/OpCodes.h"
#include "framework/packets/RoomPackets.h"
#include "lobby/Games.h"
#include "player/AutoPlayer.h"
#include "support/ItemSearch.h"
#include "support/LayoutCheck.h"
#include "support/LayoutItems.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>

namespace Nimbra::Testing {
namespace {

using Layout::IsA;
using Layout::IsWithin;
using Layout::Kind;
using Layout::KindOf;
using Layout::PictureOf;

/// Whether `text` is one of the notices that a table shows on its felt while it waits.
bool IsFeltNotice(const QString& text) {
    static const QStringList keys{"^waiting_for_players", "^waiting_next_round", "^waiting_for_banker"};
    return !text.isEmpty() && std::ranges::any_of(keys, [&](const QString& key) { return Tr(key) == text; });
}

/// The one chrome of every table, read where the scene draws it: each part's box on the canvas, and the screen's.
class Chrome {
public:
    explicit Chrome(AppDriver& app) : _canvas(*app.GetStage().GetWindow().Canvas().Item()) {
        Screen = _canvas.mapRectFromScene(QRectF(QPointF(), _canvas.window()->size()));
        for (QQuickItem* item : Descendants(_canvas)) {
            // A table holds its notices from the start, and shows each while it waits.
            if (item->inherits("QQuickText") && IsFeltNotice(Layout::TextOf(*item)))
                Notices.append(item);
            if (!CanBeSeen(*item))
                continue;
            const QString name = item->objectName();
            if (IsA(*item, "ExitPill") || name == "standUpButton" || name == "toLobbyButton")
                WayOut.append(Box(*item));
            if (IsA(*item, "ExitPill") && !item->isEnabled()) {
                for (const QQuickItem* part : Descendants(*item)) {
                    if (!part->inherits("QQuickText") || !CanBeSeen(*part))
                        continue;
                    // The ink as drawn: its colour, faded by every item between the words and the pill's own.
                    QColor ink = part->property("color").value<QColor>();
                    for (const QQuickItem* up = part; up != item->parentItem(); up = up->parentItem())
                        ink.setAlphaF(ink.alphaF() * up->opacity());
                    BarredWayOutInks.append(ink);
                }
            } else if (IsA(*item, "BalancePill"))
                Balance.append(Box(*item));
            else if (name == "muteButton" || name == "unmuteButton")
                Sound.append(Box(*item));
            else if (name == "chatField" || name == "chatButton")
                Chat.append(Box(*item));
            else if (name == "emojiButton" || name == "emoticonButton")
                Emoji.append(Box(*item));
            else if (IsAction(*item))
                Actions.append(Box(*item));
            if (name == "chatField" || name == "chatButton")
                ChatIsRound.append(IsA(*item, "IconButton"));
            if (name == "emojiButton" || name == "emoticonButton")
                EmojiIsRound.append(IsA(*item, "IconButton"));
            if (IsA(*item, "ActionButton") || IsA(*item, "AheadToggle"))
                Buttons.append(item);
            if (IsA(*item, "AheadToggle"))
                PreTurn.append(item);
            if (name == "bonusButton")
                Bonus.append(Box(*item));
            if (IsA(*item, "JackpotPill"))
                Jackpot.append(Box(*item));
            if (name == "prizeButton")
                Prize.append(Box(*item));
            if (IsA(*item, "BalancePill"))
                BalancePills.append(item);
            if (name == "topUpButton")
                TopUp.append(Box(*item));
            if (name == "profileButton" || name == "accountButton" || name == "ownDetails")
                Details.append(Box(*item));
            if (IsA(*item, "IconButton"))
                IconButtons.append({Box(*item), name});
            if (!PictureOf(*item).isEmpty())
                Pictures.append({Box(*item), PictureOf(*item)});
            if (const QQuickItem* seat = Holder(*item, "RoomSeat")) {
                if (IsA(*item, "SeatPlate"))
                    Plates.append({seat, Box(*item), name, name});
                else if (name.startsWith("Status_"))
                    Statuses.append({seat, Box(*item), name, name});
                else if (name == "StatusUnderlay" && Layout::Paints(*item))
                    Underlays.append(seat);
            }
            if (name == "boughtSideBets")
                Notes.append(Box(*item->parentItem()));
            if (IsA(*item, "SeatPlate"))
                AllPlates.append(Box(*item));
            if (IsA(*item, "RoomLine") && !Layout::TextOf(*item).isEmpty()) {
                RoomLines.append({nullptr, PaintedBox(*item), Layout::TextOf(*item), name});
                RoomLineBoxes.append({nullptr, Box(*item), Layout::TextOf(*item), name});
            }
            if (IsTableThing(*item))
                TableThings.append({Box(*item), Layout::Describe(*item)});
        }
        std::ranges::sort(PreTurn, {}, [this](const QQuickItem* toggle) { return Box(*toggle).x(); });
    }

    /// The bottom band's middle line: the lowest 88, less 8 at the screen's edge.
    [[nodiscard]] double BandMiddle() const { return Screen.bottom() - 8 - 36; }

    /// The bottom band's place for chat and emoji: as high as the band, from the screen's left edge to the right end of
    /// the last of them.
    [[nodiscard]] QRectF ChatPlace() const {
        QRectF place;
        for (const QRectF& box : Chat + Emoji)
            place |= box;
        if (place.isEmpty())
            return {};
        return {QPointF(Screen.left(), Screen.bottom() - 88), QPointF(place.right(), Screen.bottom())};
    }

    /// The bottom band's place for the actions centred in it: as high as the band, from the first to the last.
    [[nodiscard]] QRectF ActionsPlace() const {
        QRectF place;
        for (const QRectF& action : Actions) {
            if (action.center().y() > Screen.bottom() - 88)
                place |= action;
        }
        if (place.isEmpty())
            return {};
        return {QPointF(place.left(), Screen.bottom() - 88), QPointF(place.right(), Screen.bottom())};
    }

    /// The action furthest right among those centred in the bottom band: the main one, by the contract.
    [[nodiscard]] std::optional<QRectF> MainAction() const {
        std::optional<QRectF> main;
        for (const QRectF& action : Actions) {
            if (action.center().y() > Screen.bottom() - 88 && (!main || action.right() > main->right()))
                main = action;
        }
        return main;
    }

    QRectF Screen;
    QList<QRectF> WayOut;
    /// The colour of the way out's words while it cannot be taken.
    QList<QColor> BarredWayOutInks;
    QList<QRectF> Balance;
    QList<QRectF> Sound;
    QList<QRectF> Chat;
    QList<QRectF> Emoji;
    /// For each of chat and emoji shown, whether it is the chrome's round button.
    QList<bool> ChatIsRound;
    QList<bool> EmojiIsRound;
    QList<QRectF> Actions;
    QList<QRectF> Bonus;
    /// The jackpot's pill, the domino tables' prize button, the top-up button and the player's details button.
    QList<QRectF> Jackpot;
    QList<QRectF> Prize;
    QList<QRectF> TopUp;
    QList<QRectF> Details;
    /// Every balance pill shown, and every round button with its objectName.
    QList<const QQuickItem*> BalancePills;
    QList<std::pair<QRectF, QString>> IconButtons;
    /// Every button of the table's actions, and the choices made before the turn from left to right.
    QList<const QQuickItem*> Buttons;
    QList<const QQuickItem*> PreTurn;
    QList<std::pair<QRectF, QString>> Pictures;
    /// At the card rooms' seats: each seat's plate, each status shown with its seat, and the seats whose status slot
    /// draws its pill.
    struct SeatPart {
        const QQuickItem* Seat;
        QRectF Box;
        QString Name;
        QString ObjectName;
    };
    /// The notes of the side bets that the server took, and every seat's plate.
    QList<QRectF> Notes;
    QList<QRectF> AllPlates;
    /// The top bar's lines about the room, with the text and the box that each paints, and the box that each may
    /// paint in, since a line too long for it shrinks to fit.
    QList<SeatPart> RoomLines;
    QList<SeatPart> RoomLineBoxes;
    QList<SeatPart> Plates;
    QList<SeatPart> Statuses;
    QList<const QQuickItem*> Underlays;
    /// The words of the felt's notices that the table holds, shown or not: that it waits for players, for the next
    /// round or for a banker.
    QList<const QQuickItem*> Notices;
    /// What lies on the felt and may not enter the bottom band's places: seats, panels, cards and tiles.
    QList<std::pair<QRectF, QString>> TableThings;

    /// Where the item lies on the canvas.
    [[nodiscard]] QRectF Box(const QQuickItem& item) const {
        return _canvas.mapRectFromItem(&item, QRectF(0, 0, item.width(), item.height()));
    }

private:
    /// The nearest item above it made from `qmlType`, if any.
    static const QQuickItem* Holder(const QQuickItem& item, const char* qmlType) {
        for (const QQuickItem* above = item.parentItem(); above != nullptr; above = above->parentItem()) {
            if (IsA(*above, qmlType))
                return above;
        }
        return nullptr;
    }

    /// What the item's shown parts paint, on the canvas: a text as wide as its letters.
    [[nodiscard]] QRectF PaintedBox(QQuickItem& item) const {
        QRectF box;
        std::vector<QQuickItem*> parts = Descendants(item);
        parts.insert(parts.begin(), &item);
        for (QQuickItem* part : parts) {
            if (CanBeSeen(*part) && Layout::Paints(*part))
                box |= _canvas.mapRectFromItem(part, Layout::DrawnArea(*part));
        }
        return box;
    }

    static bool IsInBars(const QQuickItem& item) {
        for (const QQuickItem* above = item.parentItem(); above != nullptr; above = above->parentItem()) {
            if (above->objectName() == "topBar" || above->objectName() == "bottomBand")
                return true;
        }
        return false;
    }

    /// A seat, a panel on the felt, a card or a tile; not what a dialog, a menu or the bars hold.
    static bool IsTableThing(const QQuickItem& item) {
        if (IsWithin(item, "ModalDialog") || IsWithin(item, "PlayNow") || IsWithin(item, "LoadingCover"))
            return false;
        const Kind kind = KindOf(item);
        return IsA(item, "SeatPlate") || (IsA(item, "Panel") && !IsInBars(item)) || kind == Kind::Card ||
               kind == Kind::Tile;
    }

    /// A button of the table's own actions: not the chrome's round buttons, nor a card that is tapped.
    static bool IsAction(const QQuickItem& item) {
        return IsA(item, "ActionButton") || IsA(item, "AheadToggle") || IsA(item, "ChipBar");
    }

    QQuickItem& _canvas;
};

std::string Describe(const QList<QRectF>& boxes) {
    std::string text;
    for (const QRectF& box : boxes)
        text += QStringLiteral("(%1, %2, %3 x %4) ")
                    .arg(box.x())
                    .arg(box.y())
                    .arg(box.width())
                    .arg(box.height())
                    .toStdString();
    return text.empty() ? "none" : text;
}

/// Exactly one shown, and where `check` wants it.
void ExpectOne(const QList<QRectF>& boxes, const std::string& what, const std::function<void(const QRectF&)>& check) {
    if (boxes.size() != 1) {
        ADD_FAILURE() << what << ": " << boxes.size() << " shown, " << Describe(boxes);
        return;
    }
    SCOPED_TRACE(what + ": " + Describe(boxes));
    check(boxes[0]);
}

/// What the bottom band shows at a moment of the round.
struct Band {
    bool ShowsChat = true;
    bool ShowsAction = true;
};

/// The tables whose bottom band shows less in the middle of a round than chat and an action, and why.
const std::map<GameType, Band> MidRoundBands = {
    // The player has bet and waits for the cards: no action is offered then.
    {GameType::Baccarat, {.ShowsAction = false}},
    {GameType::BaccaratDealer, {.ShowsAction = false}},
    {GameType::SuperTen, {.ShowsAction = false}},
    // While the player arranges the cards, the rules hide the chat bar, whose place the hand row takes until the
    // cards are sent, and offer the confirm only for a full board in order.
    {GameType::CapsaPlayer, {.ShowsChat = false, .ShowsAction = false}},
    {GameType::CapsaDealer, {.ShowsChat = false, .ShowsAction = false}},
};

/// Whether two boxes share more than a hairline, which rounding may give boxes that only meet.
bool Overlap(const QRectF& a, const QRectF& b) {
    const QRectF shared = a & b;
    return shared.width() > 1 && shared.height() > 1;
}

/// No seat, panel, card or tile enters the bottom band's place for chat and emoji, nor that of its actions.
void ExpectClearBand(const Chrome& chrome, const std::string& size) {
    const std::pair<QRectF, std::string> places[] = {{chrome.ChatPlace(), "chat and emoji"},
                                                     {chrome.ActionsPlace(), "the actions"}};
    for (const auto& [place, what] : places) {
        if (place.isEmpty())
            continue;
        for (const auto& [box, thing] : chrome.TableThings) {
            EXPECT_FALSE(Overlap(box, place)) << thing.toStdString() << " " << Describe({box}) << "enters the place of "
                                              << what << size << ", " << Describe({place});
        }
    }
}

/// Where two tables have the same control, it looks and stands the same.
void ExpectOneLook(const Chrome& chrome, const std::string& size, double middle) {
    // A bonus that the bottom band keeps stands after chat and emoji, on the band's middle line.
    for (const QRectF& bonus : chrome.Bonus) {
        SCOPED_TRACE("the bonus" + size + ": " + Describe({bonus}));
        EXPECT_GE(bonus.left(), chrome.ChatPlace().right());
        EXPECT_NEAR(bonus.center().y(), middle, 0.5);
    }
    // The choices made before the turn, from giving up to going on.
    static const QStringList order = {"fold", "checkfold", "check", "call"};
    QStringList shown;
    for (const QQuickItem* toggle : chrome.PreTurn)
        shown.append(toggle->objectName().toLower().remove("pre").remove('_'));
    QStringList expected = order;
    expected.removeIf([&](const QString& choice) { return !shown.contains(choice); });
    EXPECT_EQ(shown.join(", ").toStdString(), expected.join(", ").toStdString())
        << "the choices before the turn" << size;
    // Red is for giving the hand up alone.
    constexpr int danger = 2;
    for (const QQuickItem* button : chrome.Buttons) {
        if (button->property("kind").toInt() == danger && IsA(*button, "ActionButton")) {
            EXPECT_TRUE(button->objectName().contains("fold", Qt::CaseInsensitive))
                << button->objectName().toStdString() << " is red but does not fold" << size;
        }
    }
    // The band's actions wear the colours of what they do; blue is left to the challenges tapped on the felt.
    constexpr int info = 4;
    for (const QQuickItem* button : chrome.Buttons) {
        if (button->property("kind").toInt() == info && IsA(*button, "ActionButton")) {
            EXPECT_GT(std::abs(CanvasRect(*button).center().y() - middle), 44)
                << button->objectName().toStdString() << " is a blue action in the bottom band" << size;
        }
    }
    // A jackpot pill shows its trophy and no other mark; the banker tables' prize list, which names no amount, its
    // fold mark too.
    for (const QRectF& pill : chrome.Jackpot) {
        const bool isPrizeList = chrome.Prize.contains(pill);
        for (const auto& [box, picture] : chrome.Pictures) {
            if (pill.contains(box.center()) && picture != "icons/trophy") {
                EXPECT_TRUE(isPrizeList && picture.startsWith("prize/"))
                    << picture.toStdString() << " on the jackpot pill" << size;
            }
        }
    }
}

/// At the card rooms each status stands nearer its own seat's plate than any other, as one badge: the slot's pill is
/// drawn under the reserved countdown alone.
void ExpectOwnStatuses(const Chrome& chrome, const std::string& size) {
    for (const Chrome::SeatPart& status : chrome.Statuses) {
        const auto own = std::ranges::find(chrome.Plates, status.Seat, &Chrome::SeatPart::Seat);
        ASSERT_NE(own, chrome.Plates.end());
        for (const Chrome::SeatPart& plate : chrome.Plates) {
            if (plate.Seat == status.Seat)
                continue;
            EXPECT_LT(Gap(status.Box, own->Box), Gap(status.Box, plate.Box))
                << status.Name.toStdString() << " " << Describe({status.Box}) << "stands nearer the plate at "
                << Describe({plate.Box}) << "than its own at " << Describe({own->Box}) << size;
        }
    }
    for (const QQuickItem* seat : chrome.Underlays) {
        const bool reserved = std::ranges::any_of(chrome.Statuses, [&](const Chrome::SeatPart& status) {
            return status.Seat == seat && status.Name == "Status_Reserved";
        });
        EXPECT_TRUE(reserved) << seat->objectName().toStdString() << " draws its status pill round a badge" << size;
    }
}

/// The round's number reads alike at every table that shows it: named, and right after the commission notice, a dot
/// between them.
void ExpectRoomLines(const Chrome& chrome, const std::string& size) {
    const QString named = Tr("^game_id");
    for (const Chrome::SeatPart& line : chrome.RoomLines) {
        if (!line.ObjectName.startsWith("gameId"))
            continue;
        SCOPED_TRACE(line.Name.toStdString() + " " + Describe({line.Box}) + size);
        // Where the named number starts: its own text, or the name written before it.
        double start = line.Box.left();
        const auto name = std::ranges::find_if(chrome.RoomLines, [&](const Chrome::SeatPart& before) {
            return before.Name == named && std::abs(before.Box.center().y() - line.Box.center().y()) < 4 &&
                   std::abs(line.Box.left() - before.Box.right()) < 4;
        });
        if (name != chrome.RoomLines.end())
            start = name->Box.left();
        EXPECT_TRUE(line.Name.startsWith(named) || name != chrome.RoomLines.end())
            << "the number is not named \"" << named.toStdString() << "\"";
        for (const Chrome::SeatPart& commission : chrome.RoomLines) {
            if (commission.ObjectName != "tableCommission" || commission.Box.right() >= start)
                continue;
            EXPECT_LT(start - commission.Box.right(), 40) << "far from the commission notice";
            const bool parted = std::ranges::any_of(chrome.RoomLines, [&](const Chrome::SeatPart& dot) {
                return dot.Name == QStringLiteral("·") && dot.Box.left() >= commission.Box.right() &&
                       dot.Box.right() <= start;
            });
            EXPECT_TRUE(parted) << "no dot between the commission notice and the number";
        }
    }
}

/// Every notice that a table holds for its felt stands in the one look of every table's notices, whether it shows now
/// or later.
void ExpectOneNotice(const Chrome& chrome, const std::string& size) {
    for (const QQuickItem* text : chrome.Notices) {
        EXPECT_TRUE(IsWithin(*text, "Notice"))
            << Layout::Describe(*text).toStdString() << " is a notice in a look of its own" << size;
    }
}

/// A note on the felt keeps clear of every seat, with room to read it as a thing of its own.
void ExpectClearNotes(const Chrome& chrome, const std::string& size) {
    constexpr double clearance = 8;
    for (const QRectF& note : chrome.Notes) {
        for (const QRectF& plate : chrome.AllPlates)
            EXPECT_GE(Gap(note, plate), clearance)
                << "the side bets' note " << Describe({note}) << "against the seat at " << Describe({plate}) << size;
    }
}

/// The part of `pill` whose objectName its property `property` gives, if it has one.
const QQuickItem* PartOf(const QQuickItem& pill, const char* property) {
    const QString name = pill.property(property).toString();
    for (const QQuickItem* part : pill.childItems()) {
        if (!name.isEmpty() && part->objectName() == name)
            return part;
    }
    return nullptr;
}

/// The top bar reads alike at every table: after the way out the round buttons (menu, help, design, as the table has
/// them), 60 wide and 8 apart, then the room's lines; on the right the balance pill in one look, the top-up button
/// beside it, the player's details before that and the jackpot before them, each in its place whether the others
/// show or not.
void ExpectOneTopBar(const Chrome& chrome, const std::string& size, double top) {
    // The round buttons of the top bar's left part, from the left.
    QList<std::pair<QRectF, QString>> left;
    for (const auto& [box, name] : chrome.IconButtons) {
        if (box.top() == top && box.right() < 640)
            left.append({box, name});
    }
    std::ranges::sort(left, {}, [](const auto& button) { return button.first.x(); });
    static const QStringList order = {"menuButton", "tutorialButton", "designButton"};
    QStringList shown;
    double next = 12 + 170 + 8;
    for (const auto& [box, name] : left) {
        shown.append(name);
        EXPECT_EQ(box, QRectF(next, top, 60, 60))
            << name.toStdString() << " " << Describe({box}) << "in the top bar" << size;
        next = box.right() + 8;
    }
    QStringList expected = order;
    expected.removeIf([&](const QString& button) { return !shown.contains(button); });
    EXPECT_EQ(shown.join(", ").toStdString(), expected.join(", ").toStdString()) << "the top bar's buttons" << size;
    // The room's lines start 14 after the last of them.
    for (const Chrome::SeatPart& line : chrome.RoomLines) {
        EXPECT_GE(line.Box.left(), next - 8 + 14 - 0.5)
            << line.Name.toStdString() << " " << Describe({line.Box}) << "lies among the top bar's buttons" << size;
    }
    // They may take the room up to 14 before the right group, and no more, however long the room's name: a longer
    // one shrinks to fit there rather than running under the jackpot.
    double rightGroup = chrome.Screen.right();
    for (const QRectF& part :
         chrome.Jackpot + chrome.Prize + chrome.Details + chrome.TopUp + chrome.Balance + chrome.Sound) {
        if (part.top() == top)
            rightGroup = std::min(rightGroup, part.left());
    }
    for (const Chrome::SeatPart& line : chrome.RoomLineBoxes) {
        EXPECT_LE(line.Box.right(), rightGroup - 14 + 0.5)
            << line.Name.toStdString() << " " << Describe({line.Box}) << "runs into the right group, which starts at "
            << rightGroup << size;
    }
    // The pill: the coin or the player's picture in its left end, the amount in gold after it, where it starts at every
    // table.
    for (const QQuickItem* pill : chrome.BalancePills) {
        const QRectF box = chrome.Box(*pill);
        const QQuickItem* picture = PartOf(*pill, "pictureName");
        const QQuickItem* amount = PartOf(*pill, "captionName");
        ASSERT_NE(amount, nullptr) << "the balance pill's amount" << size;
        const QRectF amountBox = chrome.Box(*amount);
        SCOPED_TRACE("the balance pill's amount " + Describe({amountBox}) + size);
        EXPECT_EQ(amountBox.left(), box.left() + 60);
        EXPECT_EQ(amountBox.right(), box.right() - 18);
        EXPECT_EQ(amount->property("horizontalAlignment").toInt(), int(Qt::AlignLeft));
        EXPECT_EQ(amount->property("color").value<QColor>(), QColor("#ebc46c"));
        EXPECT_TRUE(amount->property("font").value<QFont>().bold());
        if (picture != nullptr && CanBeSeen(*picture)) {
            EXPECT_EQ(chrome.Box(*picture), QRectF(box.left() + 8, box.top() + 8, 44, 44))
                << "the pill's picture " << Describe({chrome.Box(*picture)});
        }
    }
    for (const QRectF& topUp : chrome.TopUp) {
        EXPECT_EQ(topUp, QRectF(912, top, 60, 60)) << "the top-up button " << Describe({topUp}) << size;
    }
    for (const QRectF& details : chrome.Details) {
        EXPECT_EQ(details, QRectF(844, top, 60, 60)) << "the player's details button " << Describe({details}) << size;
    }
    // The jackpot keeps its place at every table, whether the table shows the player's details or not.
    for (const QRectF& jackpot : chrome.Jackpot + chrome.Prize) {
        if (jackpot.top() != top)
            continue;
        // Mapped through the canvas's scale, an end may stand a hair beside its place.
        EXPECT_NEAR(jackpot.right(), 836, 0.01) << "the jackpot " << Describe({jackpot}) << "in the top bar" << size;
    }
}

/// Checks the chrome at one size of screen: the top bar's parts at the screen's top, the same at every table, and the
/// bottom band's at its bottom.
void ExpectChrome(AppDriver& app, QSize screen, Band band) {
    app.Resize(screen);
    const Chrome chrome(app);
    const std::string size = QStringLiteral(" at %1x%2").arg(screen.width()).arg(screen.height()).toStdString();
    const double top = chrome.Screen.top() + 8;
    const double middle = chrome.BandMiddle();

    ExpectOne(chrome.WayOut, "the way out" + size,
              [&](const QRectF& box) { EXPECT_EQ(box, QRectF(12, top, 170, 60)); });
    // While the round keeps the player at the table, the way out says so in grey at every table.
    for (const QColor& ink : chrome.BarredWayOutInks) {
        EXPECT_EQ(ink.name(QColor::HexArgb).toStdString(), "#ff808080") << "the barred way out's words" << size;
    }
    ExpectOne(chrome.Balance, "the balance" + size,
              [&](const QRectF& box) { EXPECT_EQ(box, QRectF(980, top, 220, 60)); });
    ExpectOne(chrome.Sound, "the sound button" + size,
              [&](const QRectF& box) { EXPECT_EQ(box, QRectF(1208, top, 60, 60)); });
    if (!band.ShowsChat)
        EXPECT_TRUE(chrome.Chat.empty()) << "chat" << size << ": " << Describe(chrome.Chat);
    else
        ExpectOne(chrome.Chat, "chat" + size, [&](const QRectF& box) {
            // One round button in the band's left corner at every table; its field opens above it.
            EXPECT_TRUE(chrome.ChatIsRound[0]) << "chat is not the round button";
            EXPECT_NEAR(box.left(), 12, 0.5);
            EXPECT_NEAR(box.center().y(), middle, 0.5);
            EXPECT_NEAR(box.width(), 60, 0.5);
            EXPECT_NEAR(box.height(), 60, 0.5);
        });
    // The emoji button, where the table has one, right beside chat and as round.
    if (!chrome.Chat.empty() && !chrome.Emoji.empty())
        ExpectOne(chrome.Emoji, "emoji" + size, [&](const QRectF& box) {
            EXPECT_TRUE(chrome.EmojiIsRound[0]) << "emoji is not the round button";
            EXPECT_NEAR(box.left(), chrome.Chat[0].right() + 8, 0.5);
            EXPECT_NEAR(box.center().y(), middle, 0.5);
            EXPECT_NEAR(box.width(), 60, 0.5);
            EXPECT_NEAR(box.height(), 60, 0.5);
        });
    ExpectOneTopBar(chrome, size, top);
    ExpectClearBand(chrome, size);
    ExpectOneLook(chrome, size, middle);
    ExpectOwnStatuses(chrome, size);
    ExpectRoomLines(chrome, size);
    ExpectClearNotes(chrome, size);
    ExpectOneNotice(chrome, size);
    const std::optional<QRectF> main = chrome.MainAction();
    if (!band.ShowsAction)
        return;
    ExpectOne(main ? QList<QRectF>{*main} : QList<QRectF>{}, "the main action" + size, [&](const QRectF& box) {
        EXPECT_NEAR(box.right(), 1268, 0.5) << "all actions: " << Describe(chrome.Actions);
        EXPECT_NEAR(box.center().y(), middle, 0.5) << "all actions: " << Describe(chrome.Actions);
    });
}

/// 16:9, 20:9, at which the bars lie at the canvas's edges, and 4:3, at which they lie beyond them.
constexpr QSize Screens[] = {{1280, 720}, {800, 360}, {1024, 768}};

struct TableChrome : testing::TestWithParam<GameType> {};

/// Every table in the middle of a round and at its result: the way out, the balance and the sound button in the same
/// places of the top bar, chat first in the bottom band and the main action at its right end; on a taller screen both
/// bars keep to the screen's edges.
TEST_P(TableChrome, StandsInThePlacesOfTheContract) {
    AppDriver app;
    Localization::Instance().SetLanguage(Language::PT);
    AutoPlayer player(app);
    app.Sit(GetParam());
    player.PlayToMidRound();
    const auto midRound = MidRoundBands.find(GetParam());
    for (const QSize screen : Screens) {
        SCOPED_TRACE("in the middle of a round");
        ExpectChrome(app, screen, midRound == MidRoundBands.end() ? Band() : midRound->second);
    }
    player.PlayToResult();
    for (const QSize screen : Screens) {
        SCOPED_TRACE("at the result");
        ExpectChrome(app, screen, {.ShowsAction = false});
    }
}

/// Whether the item is a part of the top bar.
bool InTopBar(const QQuickItem& item) {
    for (const QQuickItem* above = item.parentItem(); above != nullptr; above = above->parentItem()) {
        if (above->objectName() == "topBar")
            return true;
    }
    return false;
}

/// Watches the game's table in that language and opens its play-now list.
void OpenPlayNowAsAViewer(AppDriver& app, GameType game, Language language) {
    Localization::Instance().SetLanguage(language);
    app.Watch(game);
    app.UntilShown("Button_PlayNowDropdown");
    // The card rooms' loading cover stays until the first poll has named the player.
    app.Pass(3s);
    app.Tap("Button_PlayNowDropdown");
}

/// A seat's plate, its banker mark and an empty seat's sit button lie clear of the open play-now list or wholly under
/// it: a sliver beside the list reads as a plate cut in two, or a button that may still be pressed.
void ExpectPartsWholeOrHiddenUnderTheList(const AppDriver& app) {
    QQuickItem& canvas = *app.GetStage().GetWindow().Canvas().Item();
    const QQuickItem& shown = *app.Find("Image_DropdownList").Item();
    const QRectF list = canvas.mapRectFromItem(&shown, QRectF(0, 0, shown.width(), shown.height()));
    for (QQuickItem* item : Descendants(canvas)) {
        if (!CanBeSeen(*item) || !(IsA(*item, "SeatPlate") || IsA(*item, "BankerMark") || IsA(*item, "SitButton")))
            continue;
        const QRectF plate = canvas.mapRectFromItem(item, QRectF(0, 0, item->width(), item->height()));
        // Mapped through the canvas's scale, an edge that meets the list's may stand a hair past it.
        EXPECT_TRUE(!Overlap(plate, list) || list.adjusted(-0.01, -0.01, 0.01, 0.01).contains(plate))
            << Layout::Describe(*item).toStdString() << " " << Describe({plate}) << " shows in part beside the list "
            << Describe({list});
    }
}

/// A viewer's open play-now list stands below the top bar, whose every part stays in sight, and off the round's dial
/// or the domino tables' countdown in the middle of the felt, at every shape of screen; it ends above its button,
/// covers a seat's plate, banker mark or sit button whole or not at all, and shows every stake level whole.
TEST_P(TableChrome, ThePlayNowListKeepsBelowTheTopBarAndOffTheDialAndCoversPlatesWhole) {
    if (GetParam() == GameType::PrivatePoker)
        GTEST_SKIP() << "a private table offers no quick seat";
    // The languages whose headings and figures run longest or are written in other letters.
    for (const Language language : {Language::PT, Language::CN, Language::TH}) {
        const std::string code = LanguageCode(language).toStdString();
        SCOPED_TRACE(code);
        AppDriver app;
        OpenPlayNowAsAViewer(app, GetParam(), language);
        ASSERT_FALSE(app.FindAllVisible("playNowRow").empty());
        QQuickItem& canvas = *app.GetStage().GetWindow().Canvas().Item();
        // For the eye, with the gallery: the open list, and the dialog that a row opens over it.
        const bool shootsForTheEye = qEnvironmentVariableIsSet("NIMBRA_GALLERY");
        const auto shoot = [&](const QString& what, QSize screen) {
            const QString shot = QStringLiteral("%1/chrome/%2/%3-%4.%5x%6.png")
                                     .arg(ScreenshotFolder(), what, QString::fromStdString(NameOfGame({GetParam(), 0})),
                                          QString::fromStdString(code))
                                     .arg(screen.width())
                                     .arg(screen.height());
            QDir().mkpath(QFileInfo(shot).path());
            EXPECT_TRUE(app.Grab(screen, shot).save(shot));
        };
        for (const QSize screen : Screens) {
            // As soon as the screen takes its new shape, before another frame.
            app.Resize(screen);
            const std::string size = QStringLiteral(" at %1x%2").arg(screen.width()).arg(screen.height()).toStdString();
            const auto box = [&](const QString& path) {
                const QQuickItem& item = *app.Find(path).Item();
                return canvas.mapRectFromItem(&item, QRectF(0, 0, item.width(), item.height()));
            };
            const QRectF list = box("Image_DropdownList");
            const QRectF bar = box("topBar");
            SCOPED_TRACE("the list " + Describe({list}) + size);
            EXPECT_GE(list.top(), bar.bottom()) << "the top bar " << Describe({bar});
            EXPECT_LT(list.bottom(), box("Button_PlayNowDropdown").top());
            // Where it stands at once is where it stays: not where the screen's shape before put its top.
            app.Step();
            EXPECT_EQ(Describe({box("Image_DropdownList")}), Describe({list})) << "in the next frame";
            // The list's own texts: none too small, cut short, out of its column or, but for the rooms' own
            // figures, in English. What it covers of the table is read below.
            QStringList faults;
            for (const LayoutFinding& finding : InspectLayout(app, language != Language::PT)) {
                const qsizetype at = finding.Line.indexOf(u"Image_DropdownList");
                const qsizetype cover = finding.Line.indexOf(u" covered by ");
                if (at >= 0 && (cover < 0 || at < cover))
                    faults.append(NameOf(finding.Kind) + QStringLiteral(": ") + finding.Line);
            }
            EXPECT_EQ(faults.join(u'\n').toStdString(), "");
            for (QQuickItem* item : Descendants(canvas)) {
                // The dial whether it counts now or not, for it may start while the list is open; the domino
                // tables' countdown likewise, which is hidden while it does not count.
                const bool dial = (IsA(*item, "TimerDigits") && item->isVisible()) || IsA(*item, "CountdownRing");
                const bool inBar = CanBeSeen(*item) && Layout::Paints(*item) && InTopBar(*item);
                if (!dial && !inBar)
                    continue;
                const QRectF box = canvas.mapRectFromItem(item, dial ? QRectF(0, 0, item->width(), item->height())
                                                                     : Layout::DrawnArea(*item));
                EXPECT_FALSE(Overlap(box, list)) << Layout::Describe(*item).toStdString() << " " << Describe({box});
            }
            ExpectPartsWholeOrHiddenUnderTheList(app);
            // Every stake level is in sight whole: none waits below the others, where nothing says that it does.
            const QRectF lines = box("dropdownLines");
            for (const Node& row : app.FindAllVisible("playNowRow")) {
                const QQuickItem& item = *row.Item();
                const QRectF line = canvas.mapRectFromItem(&item, QRectF(0, 0, item.width(), item.height()));
                EXPECT_TRUE(lines.adjusted(-0.01, -0.01, 0.01, 0.01).contains(line))
                    << "the stakes " << Describe({line}) << " out of sight of the lines " << Describe({lines});
            }
            if (shootsForTheEye)
                shoot("play-now", screen);
        }
        app.Resize({1280, 720});
        app.Step();
        app.Screenshot("chrome/play-now-" + QString::fromStdString(NameOfGame({GetParam(), 0})) + "-" +
                       QString::fromStdString(code));
        // And what a row opens over it.
        if (shootsForTheEye) {
            app.Tap("playNowRow");
            for (const QSize screen : Screens) {
                app.Resize(screen);
                app.Step();
                shoot("quick-seat", screen);
            }
            app.Resize({1280, 720});
        }
        Localization::Instance().SetLanguage(Language::EN);
    }
}

/// At the card rooms a seat that is taken while the list is open brings a plate that was not there when it opened,
/// from the seats' pool or made anew: the list keeps it whole or hidden too, at every seat, in the frame that seats it.
TEST_P(TableChrome, ThePlayNowListKeepsWholeTheSeatsTakenWhileItIsOpen) {
    const GameType game = GetParam();
    if (game != GameType::Poker && game != GameType::OmahaPoker && game != GameType::SuperTen &&
        game != GameType::BandarSakong)
        GTEST_SKIP() << "the other tables' seats stand in the scene from the start";
    AppDriver app;
    OpenPlayNowAsAViewer(app, game, Language::PT);
    ASSERT_TRUE(app.IsShown("Image_DropdownList"));
    for (const QSize screen : Screens) {
        app.Resize(screen);
        for (int seat = 0; seat < app.ServerTable().Info().SeatCount; ++seat) {
            SCOPED_TRACE(QStringLiteral("seat %1 taken at %2x%3")
                             .arg(seat)
                             .arg(screen.width())
                             .arg(screen.height())
                             .toStdString());
            app.Push(RoomServerToClient::PlayerTakeSeat,
                     Room::SittingPlayerInfoPacket{seat, QStringLiteral("Guest %1").arg(seat), 250'000, {}});
            ASSERT_TRUE(app.IsShown("Image_DropdownList"));
            ExpectPartsWholeOrHiddenUnderTheList(app);
        }
    }
    Localization::Instance().SetLanguage(Language::EN);
}

/// What the open play-now list shows of its first stake level: each heading with the figure that stands under it, as
/// "heading: figure", one a line, or the lines that stand under no heading of their own.
std::string FirstStakesByHeading(AppDriver& app) {
    const auto texts = [&app](const QString& path) {
        std::vector<std::pair<QString, QRectF>> shown;
        for (QQuickItem* item : Descendants(*app.FindAllVisible(path).front().Item())) {
            if (CanBeSeen(*item) && !Layout::TextOf(*item).isEmpty())
                shown.emplace_back(Layout::TextOf(*item), CanvasRect(*item));
        }
        return shown;
    };
    const auto headings = texts("dropdownHeading");
    const auto figures = texts("playNowRow");
    QStringList lines;
    for (const auto& [figure, box] : figures) {
        const auto over = std::ranges::find_if(headings, [&box](const auto& heading) {
            return heading.second.left() <= box.center().x() && box.center().x() <= heading.second.right();
        });
        lines.append((over == headings.end() || headings.size() != figures.size() ? "under no heading" : over->first) +
                     QStringLiteral(": ") + figure);
    }
    return lines.join(u'\n').toStdString();
}

/// A table's play-now list names its columns, one heading over each figure of a row, in every language, and the same
/// stakes read there as in the lobby's list: each figure under the heading that the lobby gives it, and each stake
/// level on a line of its own, once.
TEST_P(TableChrome, ThePlayNowListNamesItsColumnsAsTheLobbysDoes) {
    if (GetParam() == GameType::PrivatePoker)
        GTEST_SKIP() << "a private table offers no quick seat";
    for (const Language language : {Language::PT, Language::CN, Language::TH}) {
        SCOPED_TRACE(LanguageCode(language).toStdString());
        std::string inLobby;
        {
            AppDriver lobby;
            Localization::Instance().SetLanguage(language);
            lobby.OpenLobby(GetParam());
            lobby.Tap("Button_PlayNowDropdown");
            inLobby = FirstStakesByHeading(lobby);
        }
        AppDriver table;
        OpenPlayNowAsAViewer(table, GetParam(), language);
        const std::string atTable = FirstStakesByHeading(table);
        EXPECT_EQ(atTable.find("under no heading"), std::string::npos) << atTable;
        EXPECT_EQ(atTable, inLobby);
        QStringList lines;
        for (const auto& row : table.FindAllVisible("playNowRow")) {
            QStringList figures;
            for (QQuickItem* item : Descendants(*row.Item())) {
                if (CanBeSeen(*item) && !Layout::TextOf(*item).isEmpty())
                    figures.append(Layout::TextOf(*item));
            }
            lines.append(figures.join(u' '));
        }
        EXPECT_GT(lines.size(), 1);
        EXPECT_EQ(QSet(lines.begin(), lines.end()).size(), lines.size()) << lines.join(u'\n').toStdString();
        Localization::Instance().SetLanguage(Language::EN);
    }
}

/// The round left end of the top bar's jackpot at a table, as drawn at 1280 x 720: what lies inside its rim, a circle
/// of 26 round the middle of the end's 60 x 60, the rest clear.
QImage JackpotEnd(GameType game, const QString& path) {
    AppDriver app;
    app.Sit(game);
    app.UntilShown(path, 10s);
    const QImage shot = app.Grab({1280, 720}, "jackpot");
    const QPointF corner = CanvasRect(*app.Find(path).Item()).topLeft();
    QImage end = shot.copy(QRect(corner.toPoint(), QSize(60, 60))).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < end.height(); ++y) {
        for (int x = 0; x < end.width(); ++x) {
            if (std::hypot(x + 0.5 - 30, y + 0.5 - 30) > 26)
                end.setPixel(x, y, 0);
        }
    }
    return end;
}

/// How far two pictures of one size lie apart: the mean difference of their channels, from 0 to 255.
double Apart(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor one = a.pixelColor(x, y);
            const QColor other = b.pixelColor(x, y);
            sum += std::abs(one.red() - other.red()) + std::abs(one.green() - other.green()) +
                   std::abs(one.blue() - other.blue());
        }
    }
    return sum / (3.0 * a.width() * a.height());
}

/// The domino tables' prize button, which is drawn by the jackpot's pill, draws its trophy as every other table's
/// jackpot pill does: as large, in the same place, in the same gold on the same dark, so that the two read as one pill.
TEST(TopBar, ThePrizeButtonDrawsItsTrophyAsTheJackpotPillDoes) {
    const QImage pill = JackpotEnd(GameType::Poker, "jackpotPill");
    for (const GameType game : {GameType::DominoPlayer, GameType::Ceme}) {
        const QImage prize = JackpotEnd(game, "prizeButton");
        EXPECT_LT(Apart(prize, pill), 2) << NameOfGame({game, 0});
    }
}

/// A money dialog as the player sees it, in units of its panel: where its terms' tiles, its toggles and its buttons
/// stand, and whether it has a cross in its corner.
struct DialogLook {
    QRectF Panel;
    QList<QRectF> Terms;
    QList<QRectF> Toggles;
    QList<QRectF> Buttons;
    QStringList ButtonTexts;
    bool HasCross = false;
};

DialogLook LookOf(AppDriver& app, const QString& dialog) {
    QQuickItem& root = *app.Find(dialog).Item();
    DialogLook look;
    QQuickItem* panel = nullptr;
    for (QQuickItem* item : Descendants(root)) {
        if (IsA(*item, "Panel") && CanBeSeen(*item))
            panel = item;
    }
    if (panel == nullptr)
        return look;
    const QPointF origin = CanvasRect(*panel).topLeft();
    look.Panel = CanvasRect(*panel).translated(-origin);
    for (QQuickItem* item : Descendants(*panel)) {
        if (!CanBeSeen(*item))
            continue;
        const QRectF box = CanvasRect(*item).translated(-origin);
        if (IsA(*item, "TermLine"))
            look.Terms.append(box);
        else if (IsA(*item, "CheckToggle"))
            look.Toggles.append(box);
        else if (IsA(*item, "ActionButton")) {
            look.Buttons.append(box);
            look.ButtonTexts.append(item->property("text").toString());
        } else if (IsA(*item, "IconButton") && item->property("iconName") == "close")
            look.HasCross = true;
    }
    // As the player reads them, whatever rows hold them.
    std::ranges::sort(look.Terms, {}, [](const QRectF& box) { return std::pair(box.y(), box.x()); });
    return look;
}

/// The lobby's buy-in and a table's sit-in for a quick seat are one dialog: as wide, their terms in tiles of one size
/// in one row, the sit-as-banker toggle in the same place, Cancel and Sit down side by side in the same places, and no
/// cross, at every size, in the languages whose texts run longest; and neither leaves a text covered, cut off, too
/// small or in English.
TEST(FrontDialogs, TheLobbysBuyInAndATablesSitInAreOneDialog) {
    for (const Language language : {Language::PT, Language::CN, Language::TH}) {
        SCOPED_TRACE(LanguageCode(language).toStdString());
        std::map<int, DialogLook> inLobby;
        AppDriver app;
        Localization::Instance().SetLanguage(language);
        const bool checksEnglish = language != Language::PT;
        // From a row of the play-now list, as the player opens either.
        const auto open = [&](const QString& dialog) {
            app.Tap("Button_PlayNowDropdown");
            app.Tap("playNowRow");
            EXPECT_TRUE(app.IsShown(dialog));
            EXPECT_EQ(LayoutFaults(app, checksEnglish), "") << dialog.toStdString();
        };
        app.OpenLobby(GameType::CapsaDealer);
        open("Dialog_SitIn");
        for (const QSize screen : Screens) {
            app.Resize(screen);
            inLobby[screen.width()] = LookOf(app, "Dialog_SitIn");
        }
        app.Resize({1280, 720});
        app.Tap("Button_Cancel");

        app.Watch(GameType::CapsaDealer);
        app.UntilShown("Button_PlayNowDropdown");
        app.Pass(3s);
        open("sitInPanel");
        for (const QSize screen : Screens) {
            app.Resize(screen);
            SCOPED_TRACE(QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height()).toStdString());
            const DialogLook lobby = inLobby[screen.width()];
            const DialogLook table = LookOf(app, "sitInPanel");
            EXPECT_EQ(table.Panel.width(), lobby.Panel.width());
            EXPECT_EQ(table.Terms.size(), 3);
            EXPECT_EQ(Describe(table.Terms), Describe(lobby.Terms));
            EXPECT_EQ(table.Toggles.size(), 1);
            EXPECT_EQ(lobby.Toggles.value(0), table.Toggles.value(0));
            EXPECT_EQ(table.ButtonTexts, QStringList({Tr("^cancel"), Tr("^sit_down")}));
            EXPECT_EQ(table.ButtonTexts, lobby.ButtonTexts);
            // From the panel's foot, so that a dialog of more lines reads the same.
            const auto fromFoot = [](const DialogLook& look) {
                QList<QRectF> boxes;
                for (const QRectF& box : look.Buttons)
                    boxes.append(box.translated(0, -look.Panel.height()));
                return Describe(boxes);
            };
            EXPECT_EQ(fromFoot(table), fromFoot(lobby));
            EXPECT_FALSE(table.HasCross);
            EXPECT_FALSE(lobby.HasCross);
        }
        app.Resize({1280, 720});
        if (language == Language::PT)
            app.Screenshot("chrome/sit-in-PT");
        Localization::Instance().SetLanguage(Language::EN);
    }
}

INSTANTIATE_TEST_SUITE_P(, TableChrome, testing::ValuesIn(EveryGame()), NameOfGame);

} // namespace
} // namespace Nimbra::Testing
