// Where a seat shows its status, its result and the banker's mark, read from the scene.

#include "Rooms.h"
#include "engine/platform/Localization.h"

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
    EXPECT_GT(mark.WorldPosition().X, table.Find("seat0/profilePicture").WorldPosition().X) << "at the picture's right";
    EXPECT_TRUE(table.Text("seat0/dealerSign").isEmpty()) << "the crown coin, with no word on it";
    EXPECT_EQ(BankerMarkPlace(table, "seat0"), BankerMarkBesideThePicture) << "as at the shoe tables";
}

/// At the tables of four seats, full, in the three languages whose texts are longest or drawn in other fonts: every
/// other seat's reserved count lies in its own slot, over no name, money, picture or button of any seat, 12 clear of
/// the screen's edges, and where the slot lies on the felt, wholly on its cloth rather than across its gold edge.
TEST(SeatPlaces, AReservedCountCoversNothingAtTheTablesOfFourSeats) {
    const auto check = [](FamilyDriver& table, const std::function<void()>& join, const QString& name,
                          const QStringList& sitesOwn = {"Bali"}, bool onTheCloth = false) {
        for (const char* code : {"PT", "CN", "TH"}) {
            SCOPED_TRACE(name.toStdString() + " " + code);
            Localization::Instance().SetLanguage(code);
            join();
            for (int seat = 0; seat < 4; ++seat)
                table.Seat(seat, seat == 1 ? "Ann" : "Nguyễn Thị Minh Khai", 1'250'300'000);
            for (const int seat : {0, 2, 3})
                table.Push(table.Op.SHOW_CONTINUE_PLAY, CommonSequencedPacket::Int32Packet{seat});
            table.Pass(1s);
            EXPECT_EQ(SeatLayoutFaults(table, std::string(code) != "PT", sitesOwn), "");
            // A clear space from its own picture's ring, 3 round the picture, as at the family's other tables.
            for (const int seat : {0, 2, 3}) {
                const QString stem = QString("seat%1/").arg(seat);
                ASSERT_TRUE(table.IsShown(stem + "reservedBox")) << seat;
                const QRectF box = OnCanvas(table.Find(stem + "reservedBox"));
                EXPECT_GE(Gap(box, OnCanvas(table.Find(stem + "profilePicture"))), 7) << seat;
                EXPECT_TRUE(QRectF(-628, -348, 1256, 696).contains(box))
                    << seat << ": 12 clear of the screen's edges, at x " << box.x() + 640 << "-" << box.right() + 640;
                if (onTheCloth) {
                    EXPECT_TRUE(OnTheCloth(ClothOf(*table.Find("background").Item()),
                                           CanvasRect(*table.Find(stem + "reservedBox").Item())))
                        << seat << ": on the cloth, at (" << box.x() + 640 << ", " << 360 - box.bottom() << ")";
                }
            }
            table.Screenshot(QString("family/reserved-%1-%2").arg(name, code));
        }
    };
    {
        CapsaDealerRoom capsa;
        check(
            capsa, [&] { capsa.Join(); }, "capsa-dealer");
        check(
            capsa,
            [&] {
                capsa.FamilyDriver::Join(SceneNames::Capsa,
                                         FamilyDriver::Welcome(GameType::CapsaPlayer, {{"b", "200"}}));
            },
            "capsa-player");
    }
    // Each driver stands a server at the same address, so the next is made once the last has gone.
    BigTwoRoom bigTwo;
    // Big Two writes "Reserved" as it stands in every language.
    check(
        bigTwo, [&] { bigTwo.Join(); }, "bigtwo", {"Bali", "Reserved"}, true);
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
