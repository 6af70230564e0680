#pragma once

#include "framework/packets/CommonSequencedPacket.h"
#include "games/tablecontroller/protocol/FamilyOpCodes.h"
#include "games/tablecontroller/rules/Card.h"
#include "site/TableDriver.h"
#include "support/ItemSearch.h"
#include "support/LayoutCheck.h"

#include <QColor>
#include <QImage>
#include <QRectF>

#include <cmath>
#include <optional>

namespace Nimbra::Testing {

/// Cards by rank and suit, as in "Ad Tc 2s". With `twosAreHigh` they are numbered as in Big Two.
inline TableController::Cards Hand(const QString& names, bool twosAreHigh = false) {
    TableController::Cards cards;
    for (const QString& name : names.split(u' ', Qt::SkipEmptyParts)) {
        const auto face = twosAreHigh && name[0] == u'2' ? 13 : QString("23456789TJQKA").indexOf(name[0]);
        cards.push_back({static_cast<int>(4 * face + QString("dchs").indexOf(name[1]))});
    }
    return cards;
}

/// Where it lies on the canvas, with y pointing up.
inline QRectF OnCanvas(const Node& node) {
    const Size size = node.GetSize();
    const Point low = node.ToWorld({-size.Width / 2, -size.Height / 2});
    const Point high = node.ToWorld({size.Width / 2, size.Height / 2});
    return QRectF(QPointF(low.X, low.Y), QPointF(high.X, high.Y)).normalized();
}

/// The cards that show under this name, in the order in which the driver numbers them. `lowest` is the game's lowest
/// card number.
inline TableController::Cards CardsOnScreen(const Driver& table, const QString& path = "handCard", int lowest = 0) {
    TableController::Cards cards;
    for (const Node& node : table.FindAllVisible(path)) {
        TableController::Card card{lowest};
        while (card.Sprite() != node.Get("name").toString())
            ++card.rankInNumber;
        cards.push_back(card);
    }
    return cards;
}

inline QString PathOf(const Driver& table, TableController::Card card) {
    const auto cards = CardsOnScreen(table);
    const auto found = std::ranges::find(cards, card.Sprite(), &TableController::Card::Sprite);
    return QString("handCard[%1]").arg(found - cards.begin());
}

/// On their left part, which shows when they overlap.
inline void TapCards(Driver& table, std::span<const TableController::Card> cards) {
    for (const TableController::Card card : cards)
        table.TapAt(PathOf(table, card), 0.3, 0.5);
}

/// The cards of the player's hand that lie below `y`, from left to right.
inline TableController::Cards RowOnScreen(const Driver& table, int lowest = 0, double y = -230) {
    const auto cards = CardsOnScreen(table, "handCard", lowest);
    const auto nodes = table.FindAllVisible("handCard");
    std::map<double, TableController::Card> byX;
    for (std::size_t index = 0; index < cards.size(); ++index) {
        if (nodes[index].WorldPosition().Y < y)
            byX[nodes[index].WorldPosition().X] = cards[index];
    }
    const auto row = byX | std::views::values;
    return {row.begin(), row.end()};
}

/// The layout's faults that name a part whose path holds `part`, at each of the three shapes of screen.
inline std::string LayoutFaultsOf(Driver& table, const QString& part, bool checksEnglish,
                                  const QStringList& sitesOwn = {}) {
    const QStringList lines = QString::fromStdString(LayoutFaults(table, checksEnglish, sitesOwn)).split(u'\n');
    return lines.filter(part).join(u'\n').toStdString();
}

/// The chips `shown` at the betting time, by number: each face is drawn at least 20 high and uncovered, and the row
/// lies a clear space from the clear button and the auto-bet toggle, one chip beside the next.
inline void ExpectLegibleChips(Driver& table, const std::vector<int>& shown) {
    EXPECT_EQ(LayoutFaultsOf(table, "/coin", false), "");
    table.Resize({1280, 720});
    const auto placeOf = [&table](const QString& path) {
        const Node node = table.Find(path);
        const Point centre = node.WorldPosition();
        const Size size = node.GetSize();
        return QRectF(centre.X - size.Width / 2, centre.Y - size.Height / 2, size.Width, size.Height);
    };
    std::optional<QRectF> last;
    for (const int number : shown) {
        const QString coin = QString("coin%1").arg(number);
        const QRectF place = placeOf(coin);
        for (const char* other : {"clearBetButton", "autoBetCheckBox"})
            EXPECT_GE(Gap(place, placeOf(other)), 16) << coin.toStdString() << " by " << other;
        if (last) {
            EXPECT_GE(place.left(), last->right()) << coin.toStdString();
        }
        last = place;
    }
}

/// The layout's faults that name a seat: the chip row and the other controls of the bottom band are read by their own
/// tests.
/// Where the banker's crown coin ("dealerSign") of `seat` stands against the seat's picture, on the canvas: the gap,
/// rounded, between the coin and the picture's ring (3 beyond the photo), negative when the coin lies at the picture's
/// left, and how far its top lies above the photo's top. One place at every seat of every table of the family,
/// whatever the size of its pictures.
inline QPointF BankerMarkPlace(const Driver& table, const QString& seat) {
    const QRectF mark = CanvasRect(*table.Find(seat + "/dealerSign").Item());
    const QRectF picture = CanvasRect(*table.Find(seat + "/profilePicture").Item());
    const QPointF apart = mark.center() - picture.center();
    const double gap = std::hypot(apart.x(), apart.y()) - picture.width() / 2 - 3 - mark.width() / 2;
    return {std::round(gap) * (apart.x() > 0 ? 1 : -1), std::round(picture.top() - mark.top())};
}
/// That place: the top right corner beside the picture, clear of its ring.
inline constexpr QPointF BankerMarkBesideThePicture{4, 7};

/// Each of `seats` shows its challenge button, and the button says what it is in the player's language, over the
/// crossed swords, on the family's blue of a challenge rather than the gold of the main action.
inline void ExpectLabelledChallenges(Driver& table, const std::vector<int>& seats) {
    const QImage screen = table.Grab({1280, 720}, "challenges");
    for (const int seat : seats) {
        const QString at = QString("seat%1/").arg(seat);
        ASSERT_TRUE(table.IsShown(at + "challengeButton")) << seat;
        EXPECT_TRUE(table.IsShown(at + "challengeText")) << seat;
        EXPECT_EQ(table.Text(at + "challengeText"), Tr("^challenge")) << seat;
        const QRectF button = CanvasRect(*table.Find(at + "challengeButton").Item());
        // Inside the rim, before the swords.
        const QColor face =
            screen.pixelColor(QPoint(int(button.left() + 7), int(button.center().y())) * screen.devicePixelRatio());
        EXPECT_TRUE(face.blue() > face.red() + 60 && face.blue() > face.green() + 30)
            << "a challenge drawn in " << face.name().toStdString() << ", at " << seat;
        for (const Node& status : table.FindAllVisible("reservedBox"))
            EXPECT_GE(Gap(button, CanvasRect(*status.Item())), 1) << "a challenge on a status, at " << seat;
    }
}

inline std::string SeatLayoutFaults(Driver& table, bool checksEnglish, const QStringList& sitesOwn) {
    return LayoutFaultsOf(table, "/seat", checksEnglish, sitesOwn);
}

/// A table of the family at which the test plays the server. The player is "Ann", with user id 7 and token "tk".
class FamilyDriver : public ScriptedTableDriver {
public:
    static constexpr std::int32_t MyConnectionId = 77;

    FamilyDriver(std::function<void(SceneCatalogue&)> addScenes, const TableController::FamilyOpCodes& opCodes)
        : ScriptedTableDriver(std::move(addScenes)), Op(opCodes) {}

    static JoinedGameServerPacket Welcome(GameType game, StringDictionary properties, const QString& agent = "global") {
        JoinedGameServerPacket welcome;
        welcome.DatabaseUserId = 7;
        welcome.DatabaseToken = "tk";
        welcome.QuickSeatSettings = {{3, 2500, 0, 90'000, {"2,500", "25"}}};
        welcome.GameType = game;
        welcome.AgentName = agent;
        welcome.RoomName = "Bali";
        welcome.RoomExtraProperties = std::move(properties);
        return welcome;
    }

    /// Enters, and answers both polls.
    void Join(const QString& scene, const JoinedGameServerPacket& welcome, const Decimal& wallet = 1'000'000) {
        Enter(scene, welcome);
        Push(Op.ROOM_DETAILS, CommonSequencedPacket::RoomDetailPacket{MyConnectionId});
        Push(Op.RETURN_MONEY, wallet);
        Push(Op.RETURN_USERNAME, "Ann");
        Step();
    }

    /// The empty name frees the seat.
    void Seat(int seatNumber, const QString& name, const Decimal& money = 50'000) {
        const std::int32_t id = name == "Ann" ? MyConnectionId : seatNumber + 1;
        Push(Op.ASSIGN_SEAT_POSITION, CommonSequencedPacket::SeatDetailPacket{seatNumber, money, 0, id, {}, name});
        Step();
    }

    QByteArray SentBytes(std::int16_t opCode) const { return LastSent(opCode).AsBytes(); }

    /// Pushes each, and expects each to be logged as dropped.
    void ExpectEachDropped(const std::vector<std::pair<std::int16_t, Payload>>& messages) {
        AllowErrors();
        const auto droppedBefore = LogLines().filter("which is dropped").size();
        for (const auto& [opCode, payload] : messages) {
            Push(opCode, payload);
            EXPECT_THAT(LogLines().filter("which is dropped").back().toStdString(),
                        testing::HasSubstr(std::to_string(opCode)));
        }
        EXPECT_EQ(LogLines().filter("which is dropped").size() - droppedBefore, messages.size());
    }

    const TableController::FamilyOpCodes Op;
};

} // namespace Nimbra::Testing
