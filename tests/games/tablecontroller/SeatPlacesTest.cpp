// Where a seat shows its status, its result and the banker's mark, read from the scene.

#include "Rooms.h"

namespace Nimbra::Testing {
namespace {

/// Nothing that the seat shows for a while lies on its picture, its name or its money.
void ExpectClearOfThePlate(const FamilyDriver& table, int seat) {
    const QString stem = QString("seat%1/").arg(seat);
    int shown = 0;
    for (const char* mark : {"reservedText", "winLoseAmount", "winnerSign", "winMark", "loseMark", "scorePanel"}) {
        const Node item = table.Find(stem).TryFind(mark);
        if (item.IsEmpty() || !item.IsVisible())
            continue;
        ++shown;
        for (const char* part : {"profilePicture", "userNameText", "moneyText"}) {
            EXPECT_FALSE(OnCanvas(item).intersects(OnCanvas(table.Find(stem + part))))
                << table.Find(stem).Path().toStdString() << " " << mark << " over " << part;
        }
    }
    EXPECT_GT(shown, 0) << "seat " << seat << " shows nothing";
}

TEST(SeatPlaces, TheStatusAndTheResultLieBesideThePlateAndTheBankerIsCrownedOutside) {
    {
        BigTwoRoom table;
        table.Join();
        table.Seat(1, "Ann");
        table.Seat(3, "Cy");
        table.Push(10039, Hex("00000001"));
        table.Push(10034, CommonSequencedPacket::ScoringResultPacket{3, 1500, 3, true});
        table.Screenshot("family/seat-places-bigtwo");
        for (const int seat : {1, 3})
            ExpectClearOfThePlate(table, seat);
    }
    CapsaDealerRoom table;
    table.Join();
    table.Seat(0, "Dee", 900'000);
    table.Seat(1, "Ann");
    table.Seat(3, "Cy");
    table.Push(10031, Hex("00000001"));
    table.Push(10029, CommonSequencedPacket::ScoringResultPacket{3, 2000, 3, true});
    table.Push(10029, CommonSequencedPacket::ScoringResultPacket{0, -2000, 3, false});
    table.Screenshot("family/seat-places-capsa");
    for (const int seat : {0, 1, 3})
        ExpectClearOfThePlate(table, seat);

    const Node mark = table.Find("seat0/dealerSign");
    ASSERT_TRUE(mark.IsVisible());
    EXPECT_GT(std::abs(mark.WorldPosition().X), std::abs(table.Find("seat0/profilePicture").WorldPosition().X))
        << "away from the felt's centre";
    EXPECT_TRUE(table.Text("seat0/dealerSign").isEmpty()) << "the crown coin, with no word on it";
}

/// The bar's right group, from left to right: the player's details, the top-up, the money and last the sound.
TEST(SeatPlaces, TheBarEndsWithTheBalanceAndThenTheSound) {
    CapsaDealerRoom table;
    table.Join();
    table.Seat(1, "Ann");
    QStringList order;
    std::vector<std::pair<double, QString>> places;
    for (const char* button : {"profileButton", "wallet", "unmuteButton"})
        places.emplace_back(OnCanvas(table.Find(button)).left(), button);
    std::ranges::sort(places);
    for (const auto& [left, button] : places)
        order.append(button);
    EXPECT_EQ(order.join(" ").toStdString(), "profileButton wallet unmuteButton");
    EXPECT_LT(OnCanvas(table.Find("unmuteButton")).left() - OnCanvas(table.Find("wallet")).right(), 20)
        << "nothing between the money and the sound";
}

} // namespace
} // namespace Nimbra::Testing
