#include "engine/platform/Localization.h"
#include "engine/scene/Stage.h"
#include "framework/packets/ValuePackets.h"
#include "lobby/LobbyFixture.h"
#include "support/ItemSearch.h"
#include "support/LayoutCheck.h"
#include "support/LayoutItems.h"

#include <QFile>
#include <QFont>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>

#include <cmath>
#include <map>

namespace Nimbra::Testing {
namespace {

using Pushed = MasterToMainClient;
using Asked = MainClientToMaster;
using Tarn::GameClient::UidFromLobby;
using testing::ElementsAre;
using enum GameType;

const GameServerInformationPacket Monaco = RoomOf(Poker, "Monaco", PokerProperties);

void OpenBuyIn(ScriptedLobby& lobby) {
    lobby.Tap("Button_PlayNowDropdown");
    lobby.Tap("playNowRow");
}

TEST(Lobby, AsksInOrderAndFollowsOnlyTheChosenServersWallet) {
    ScriptedLobby lobby(Ceme, "casual");
    EXPECT_THAT(lobby.SentOpCodes(), ElementsAre(3000, 3002, 3001, 3009, 3008, 3010, 3011));
    EXPECT_TRUE(lobby.Find("Button_Ceme").Get("highlighted").toBool());
    EXPECT_FALSE(lobby.Find("Button_Poker").Get("highlighted").toBool());

    lobby.Push(Pushed::UpdateCasualMoney, Decimal(3'000'000'000));
    lobby.Push(Pushed::UpdateMoney, Decimal(5));
    EXPECT_EQ(lobby.Text("account/money"), "3,000,000,000");
    EXPECT_FALSE(lobby.IsShown("ProgressiveJPUI"));
    lobby.Push(Pushed::GetDailyLogin, 1500);
    EXPECT_TRUE(lobby.Sees(Tr("^daily_bonus", {"1,500"})));
}

/// The game that the player chose is in sight in the side bar, and the one marked, whether or not it is among the eight
/// that always have a tab; a tab of its own takes the player back to it.
TEST(Lobby, TheChosenGamesTabIsInSightAndMarked) {
    const std::tuple<GameType, const char*, const char*> cases[] = {
        {Ceme, "Button_Ceme", "^bandar_ceme"},
        {BigTwo, "Button_BigTwo", "^big_two"},
        {BandarSakong, "chosenGameTab", "^sakong"},
        {ThreeCardPokerDealer, "chosenGameTab", "^3c_poker_dealer"}};
    for (const auto& [game, tab, title] : cases) {
        SCOPED_TRACE(MainClient::GameName(game).toStdString());
        ScriptedLobby lobby(game);
        lobby.AnswerRooms({});
        const auto marked = [&lobby] {
            QStringList tabs;
            for (const QQuickItem* item : lobby.Find("gameTabs").Item()->childItems()) {
                if (item->isVisible() && item->property("highlighted").toBool())
                    tabs += item->objectName();
            }
            return tabs;
        };
        EXPECT_THAT(marked(), ElementsAre(tab));
        EXPECT_EQ(lobby.Text(QString(tab)), Tr(title));
        EXPECT_EQ(lobby.IsShown("chosenGameTab"), QString(tab) == "chosenGameTab");
        const QQuickItem& item = *lobby.Find(tab).Item();
        const QRectF place = item.mapRectToItem(lobby.Find("gameTabs").Item()->parentItem(), item.boundingRect());
        EXPECT_TRUE(QRectF(0, 0, 1280, 720).contains(place)) << place.y() << " " << place.bottom();

        lobby.Tap("Button_Poker");
        lobby.AnswerRooms({});
        EXPECT_THAT(marked(), ElementsAre("Button_Poker"));
        lobby.Tap(tab);
        EXPECT_EQ(lobby.LastSent(Asked::LobbyRetrieveRoomList).Read<LobbyRetrieveRoomListPacket>().gameType, game);
        lobby.AnswerRooms({});
        EXPECT_THAT(marked(), ElementsAre(tab));
    }
}

/// The mean colour of a disc of the screen, where a canvas unit is a pixel.
QColor MeanOfDisc(const QImage& shot, QPointF centre, double radius) {
    double red = 0;
    double green = 0;
    double blue = 0;
    int count = 0;
    for (int y = qFloor(centre.y() - radius); y <= qCeil(centre.y() + radius); ++y) {
        for (int x = qFloor(centre.x() - radius); x <= qCeil(centre.x() + radius); ++x) {
            if (std::hypot(x + 0.5 - centre.x(), y + 0.5 - centre.y()) > radius)
                continue;
            const QColor pixel = shot.pixelColor(x, y);
            red += pixel.red();
            green += pixel.green();
            blue += pixel.blue();
            ++count;
        }
    }
    return QColor::fromRgbF(float(red / count / 255), float(green / count / 255), float(blue / count / 255));
}

double Apart(const QColor& one, const QColor& other) {
    return (std::abs(one.red() - other.red()) + std::abs(one.green() - other.green()) +
            std::abs(one.blue() - other.blue())) /
           3.0;
}

/// The badge on the lobby's logo is the chosen server's own coin, the one that its money shows beside it and its
/// card on the server page, and no other server's: as drawn, the badge's face and the money's coin are of one colour.
TEST(Lobby, TheLogosBadgeIsTheChosenServersCoin) {
    std::map<QString, QColor> badges;
    for (const QString server : {"casual", "global", "usd"}) {
        SCOPED_TRACE(server.toStdString());
        ScriptedLobby lobby(Ceme, server);
        lobby.AnswerRooms({});
        const QImage shot = lobby.Grab({1280, 720}, "logo").convertToFormat(QImage::Format_ARGB32);
        const QRectF logo = CanvasRect(*lobby.Find("title/logo").Item());
        const QRectF coin = CanvasRect(*lobby.Find("account/moneyIcon").Item());
        EXPECT_EQ(lobby.Find("account/moneyIcon").Get("name").toString(),
                  server == "global" ? "chips/coin" : "chips/coin_" + server);
        // The logo is drawn 288 wide from 440: its badge is centred at (90, 88) of those and 20 across.
        const double scale = logo.width() / 440;
        const QPointF badgeCentre = logo.topLeft() + QPointF(90, 88) * scale;
        constexpr double face = 0.7;
        const QColor badge = MeanOfDisc(shot, badgeCentre, 20 * scale * face);
        const QColor money = MeanOfDisc(shot, coin.center(), coin.width() / 2 * face);
        EXPECT_LT(Apart(badge, money), 12) << badge.name().toStdString() << " against " << money.name().toStdString();
        badges[server] = badge;
    }
    EXPECT_GT(Apart(badges["casual"], badges["global"]), 30);
    EXPECT_GT(Apart(badges["usd"], badges["global"]), 30);
    EXPECT_GT(Apart(badges["casual"], badges["usd"]), 30);
}

/// Each line of the menu has a picture that says what it does, and no two share one.
TEST(Lobby, EachLineOfTheMenuHasItsOwnPicture) {
    ScriptedLobby lobby;
    lobby.AnswerRooms({Monaco});
    lobby.Tap("menuButton");
    lobby.Pass(0.3s);
    QMap<QString, QString> pictures;
    for (QQuickItem* line : Descendants(*lobby.Find("menuDrawer").Item())) {
        if (!Layout::IsA(*line, "MenuEntry") || !CanBeSeen(*line))
            continue;
        for (const QQuickItem* part : line->childItems()) {
            if (const QString picture = Layout::PictureOf(*part); !picture.isEmpty())
                pictures[line->objectName()] = picture;
        }
    }
    EXPECT_EQ(pictures.size(), 9);
    EXPECT_EQ(QSet<QString>(pictures.cbegin(), pictures.cend()).size(), pictures.size()) << "a picture twice";
    EXPECT_EQ(pictures["Button_ProfilePicutre"], "icons/portrait");
    EXPECT_EQ(pictures["changeNameButton"], "icons/rename");
    for (const QString& picture : pictures)
        EXPECT_TRUE(QFile::exists(":/art/" + picture + ".svg")) << picture.toStdString();
}

TEST(Lobby, AFailedOrLateListNeverShowsAnotherGamesRoomsAndKeepsTheConnection) {
    ScriptedLobby lobby;
    lobby.AnswerRooms({Monaco});
    lobby.Tap("Button_Refresh");
    lobby.AnswerRooms({RoomOf(Poker, "Broken", "a=1.5")});
    EXPECT_TRUE(lobby.Sees("Monaco"));

    lobby.Tap("Button_Refresh");
    lobby.Tap("Button_BigTwo");
    lobby.AnswerRooms({Monaco});
    lobby.Pass(61s);
    EXPECT_FALSE(lobby.Sees("Monaco"));
    EXPECT_TRUE(lobby.IsShown("noRoomsText"));
    EXPECT_EQ(lobby.Text("noRoomsText"), Tr("^tables_unavailable"));
    lobby.Screenshot("lobby/rooms-unavailable");
    EXPECT_FALSE(lobby.IsShown("DisconnectedDialog"));
}

TEST(Lobby, OfTenThousandRoomsOnlyTheVisibleRowsExist) {
    ScriptedLobby lobby;
    std::vector<GameServerInformationPacket> rooms;
    for (int id = 0; id < 10'000; ++id) {
        rooms.push_back(RoomOf(Poker, QString("Monaco %1").arg(id), PokerProperties, 9 - id % 7, id));
        if (id % 3 == 2) {
            rooms.back().RoomName += " FAST";
            rooms.back().FastRoom = true;
        }
    }
    lobby.AnswerRooms(rooms);
    lobby.Screenshot("lobby/many-rooms");
    // Every room's name starts at one place down the list; a fast room's mark follows its name, clear of it.
    std::vector<double> nameStarts;
    int fastRooms = 0;
    for (QQuickItem* row : Matches(*lobby.Find("roomList").Item(), "roomRow")) {
        if (!CanBeSeen(*row))
            continue;
        QQuickItem* name = Matches(*row, "Text_RoomName").front();
        const QRectF text = name->mapRectToScene(name->boundingRect());
        nameStarts.push_back(text.left());
        for (QQuickItem* mark : Matches(*row, "FastRoomUI")) {
            if (CanBeSeen(*mark)) {
                ++fastRooms;
                EXPECT_GE(CanvasRect(*mark).left() - text.right(), 6)
                    << name->property("text").toString().toStdString();
            }
        }
    }
    ASSERT_GE(nameStarts.size(), 6U);
    EXPECT_GE(fastRooms, 2);
    for (const double start : nameStarts)
        EXPECT_NEAR(start, nameStarts.front(), 0.5);
    lobby.Drag("roomList", {0, 300});
    EXPECT_LE(lobby.Find("roomList/listRows").Children().size(), 12U);
    EXPECT_TRUE(lobby.Sees("Monaco 9"));
}

/// The room list takes the height of the screen between its bars, and a short list ends with its last room: nothing
/// is drawn in the list below it that would read as a missing row or a control that cannot be used.
TEST(Lobby, TheRoomListFillsItsPanelAtEveryShapeOfScreen) {
    ScriptedLobby lobby;
    // The rooms in sight, and what else the list's part of the panel shows below the last of them.
    const auto inSight = [&lobby] {
        const QRectF list = CanvasRect(*lobby.Find("roomList").Item());
        std::vector<QRectF> rows;
        for (const QQuickItem* item : Descendants(*lobby.Find("roomPanel").Item())) {
            if (item->objectName() == "roomRow" && CanBeSeen(*item) && list.contains(CanvasRect(*item)))
                rows.push_back(CanvasRect(*item));
        }
        const double lastRow = std::ranges::max(rows, {}, &QRectF::bottom).bottom();
        QStringList below;
        for (const QQuickItem* item : Descendants(*lobby.Find("roomPanel").Item())) {
            const QRectF box = CanvasRect(*item);
            if (CanBeSeen(*item) && Layout::Paints(*item) && list.contains(box) && box.bottom() > lastRow + 0.5)
                below.append(Layout::Describe(*item) + QStringLiteral(" down to %1").arg(box.bottom()));
        }
        return std::pair{rows.size(), below.join(u'\n').toStdString()};
    };
    // The screen's shape, and how many rows of a long list are in sight there.
    const std::tuple<QSize, std::size_t> screens[] = {{{1280, 720}, 6}, {{800, 360}, 6}, {{1024, 768}, 9}};

    lobby.AnswerRooms({RoomOf(Poker, "Monaco", PokerProperties, 3, 1), RoomOf(Poker, "Bali", PokerProperties, 3, 2),
                       RoomOf(Poker, "Rio", PokerProperties, 3, 3)});
    for (const auto& [screen, rows] : screens) {
        lobby.Resize(screen);
        const auto [shown, below] = inSight();
        EXPECT_EQ(shown, 3U) << screen.width();
        EXPECT_EQ(below, "") << screen.width() << ": drawn below the last room";
    }

    std::vector<GameServerInformationPacket> many;
    for (int id = 1; id <= 20; ++id)
        many.push_back(RoomOf(Poker, QString("Monaco %1").arg(id), PokerProperties, 3, id));
    lobby.Tap("Button_Refresh");
    lobby.AnswerRooms(many);
    for (const auto& [screen, rows] : screens) {
        lobby.Resize(screen);
        EXPECT_EQ(inSight().first, rows) << screen.width();
    }
}

/// A long room list shows that it scrolls, in every language and at every shape of screen: while more rooms lie below,
/// the scroll bar shows at the side; scrolled to the end, the last room lies whole at the foot.
TEST(Lobby, TheRoomListShowsThatItScrollsUntilItsEnd) {
    ScriptedLobby lobby;
    std::vector<GameServerInformationPacket> many;
    for (int id = 1; id <= 20; ++id)
        many.push_back(RoomOf(Poker, QString("Monaco %1").arg(id), PokerProperties, 3, id));
    lobby.AnswerRooms(many);
    QQuickItem& roomList = *lobby.Find("roomList").Item();
    // How much of the lowest room in sight shows, and whether the scroll bar shows.
    const auto foot = [&] {
        const QRectF list = CanvasRect(roomList);
        double lowest = 0;
        double shown = 0;
        for (const QQuickItem* row : Matches(roomList, "roomRow")) {
            const QRectF box = CanvasRect(*row);
            if (CanBeSeen(*row) && box.intersects(list) && box.bottom() > lowest) {
                lowest = box.bottom();
                shown = (list & box).height() / box.height();
            }
        }
        bool bar = false;
        for (const QQuickItem* item : Descendants(roomList)) {
            if (item->inherits("QQuickScrollIndicator") && CanBeSeen(*item))
                bar = (CanvasRect(*item) & list).height() > 0;
        }
        return std::pair{shown, bar};
    };
    for (const Language language : {Language::PT, Language::CN, Language::TH}) {
        Localization::Instance().SetLanguage(language);
        for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
            SCOPED_TRACE(QStringLiteral("%1 at %2x%3")
                             .arg(LanguageCode(language))
                             .arg(screen.width())
                             .arg(screen.height())
                             .toStdString());
            lobby.Resize(screen);
            roomList.setProperty("contentY", 0);
            lobby.Step(2);
            EXPECT_TRUE(foot().second) << "the scroll bar shows while more rooms lie below";
            roomList.setProperty("contentY", roomList.property("contentHeight").toDouble() - roomList.height());
            lobby.Step(2);
            EXPECT_NEAR(foot().first, 1, 0.001) << "the last room lies whole at the foot";
        }
    }
    Localization::Instance().SetLanguage(Language::EN);
}

/// The list of games down the left holds every game's tab whole in sight, the chosen game's own among them, in every
/// language and at every shape of screen: nothing of it lies beyond the screen's edge, so it neither scrolls nor needs
/// a sign that it does. The tabs stand apart, one under the other, in their column's width.
TEST(Lobby, TheGamesListShowsEveryTabWholeWithNothingBeyond) {
    // The game that the lobby opens with, and how many tabs its list then has.
    const std::tuple<GameType, std::size_t> cases[] = {{Poker, 8}, {BandarSakong, 9}};
    for (const auto& [game, count] : cases) {
        ScriptedLobby lobby(game);
        lobby.AnswerRooms({});
        QQuickItem& canvas = *lobby.GetStage().GetWindow().Canvas().Item();
        QQuickItem& tabs = *lobby.Find("gameTabs").Item();
        // Where an item lies, in the canvas's units.
        const auto place = [&canvas](const QQuickItem& item, const QRectF& box) {
            return item.mapRectToItem(&canvas, box);
        };
        for (const Language language : {Language::PT, Language::CN, Language::TH}) {
            Localization::Instance().SetLanguage(language);
            for (const QSize size : LayoutScreens) {
                SCOPED_TRACE(QStringLiteral("%1 from %2 at %3x%4")
                                 .arg(LanguageCode(language), MainClient::GameName(game))
                                 .arg(size.width())
                                 .arg(size.height())
                                 .toStdString());
                lobby.Resize(size);
                lobby.Step(2);
                const QRectF screen = canvas.mapRectFromScene(QRectF(QPointF(), canvas.window()->size()));
                std::vector<QRectF> shown;
                for (const QQuickItem* tab : tabs.childItems()) {
                    if (CanBeSeen(*tab))
                        shown.push_back(place(*tab, tab->boundingRect()));
                }
                ASSERT_EQ(shown.size(), count);
                // The whole column, with whatever it holds that is not in sight.
                const QRectF column = place(tabs, tabs.boundingRect()) | place(tabs, tabs.childrenRect());
                EXPECT_TRUE(screen.adjusted(0, 4, 0, -4).contains(column))
                    << "the list runs from " << column.top() << " to " << column.bottom() << " on a screen from "
                    << screen.top() << " to " << screen.bottom();
                for (std::size_t i = 1; i < shown.size(); ++i) {
                    EXPECT_GE(shown[i].top(), shown[i - 1].bottom() + 4) << "tab " << i << " under the one before";
                    EXPECT_EQ(shown[i].left(), shown[0].left());
                }
                for (const QQuickItem* up = &tabs; up; up = up->parentItem())
                    EXPECT_FALSE(up->inherits("QQuickFlickable")) << "the list never scrolls";
            }
        }
    }
    Localization::Instance().SetLanguage(Language::EN);
}

TEST(Lobby, EveryRefusalOfASeatEndsInItsDialog) {
    ScriptedLobby lobby;
    lobby.AnswerRooms({Monaco});
    lobby.Push(Pushed::UpdateMoney, Decimal(50'000));
    const std::tuple<ResponseStatus, const char*, const char*> cases[] = {
        {ResponseStatus::Failed, "InQueued", "You are already in the queue."},
        {ResponseStatus::Failed, "SameIP", "same IP players"},
        {ResponseStatus::Failed, "ClosedGame", "temporary closed"},
        {ResponseStatus::Failed, "closedgame", "There is no empty room"},
        {ResponseStatus::Success, "AddedIntoQueueList", "dealer's waiting list"},
        {ResponseStatus::Error, "", "Failed getting room information"}};
    for (const auto& [status, reply, message] : cases) {
        OpenBuyIn(lobby);
        lobby.Tap("Button_ConfirmSitIn");
        EXPECT_TRUE(lobby.IsShown("Dialog_JoiningRoom"));
        lobby.Answer(status, reply);
        EXPECT_TRUE(lobby.Sees(message)) << reply;
        lobby.Tap("generalDialog/okButton");
    }
    lobby.Tap("Button_ViewTable");
    lobby.Screenshot("lobby/joining");
    lobby.Pass(15.1s);
    EXPECT_TRUE(lobby.Sees("Time out, please try again!"));
    EXPECT_FALSE(lobby.IsShown("Dialog_JoiningRoom"));
    EXPECT_EQ(UidFromLobby::JoiningRoomUid, "");
}

TEST(Lobby, ThePlayNowListClosesBehindWhatItsChoiceOpens) {
    ScriptedLobby lobby;
    lobby.AnswerRooms({Monaco});
    const auto expectAloneOnScreen = [&lobby](const char* dialog) {
        EXPECT_TRUE(lobby.IsShown(dialog));
        EXPECT_FALSE(lobby.IsShown("Image_DropdownList")) << "behind " << dialog;
        EXPECT_FALSE(lobby.IsShown("playNowRow")) << "behind " << dialog;
    };
    OpenBuyIn(lobby);
    expectAloneOnScreen("Dialog_NotEnoughAccountChips");
    lobby.Tap("Dialog_NotEnoughAccountChips/okButton");

    lobby.Push(Pushed::UpdateMoney, Decimal(50'000));
    OpenBuyIn(lobby);
    expectAloneOnScreen("Dialog_SitIn");
    lobby.Tap("Button_ConfirmSitIn");
    lobby.Answer(ResponseStatus::Success, "AddedIntoQueueList");
    expectAloneOnScreen("generalDialog");

    lobby.Tap("generalDialog/okButton");
    lobby.Tap("Button_PlayNowDropdown");
    EXPECT_TRUE(lobby.IsShown("playNowRow")) << "it opens again";
    lobby.Push(Pushed::AskPlayer, std::int32_t(GameType::Ceme));
    expectAloneOnScreen("waitingListPopUp");
    lobby.Tap("declineButton");

    // A quick seat: the list is gone while the master is asked, as the joining dialog shows.
    lobby.Tap("Button_PlayNowDropdown");
    lobby.Tap("playNowRow");
    lobby.Tap("Button_ConfirmSitIn");
    expectAloneOnScreen("Dialog_JoiningRoom");
    lobby.Answer(ResponseStatus::Failed, "InQueued");
    expectAloneOnScreen("generalDialog");
    lobby.Tap("generalDialog/okButton");
}

TEST(Lobby, ThePlayNowListClosesBehindTheBankersQueue) {
    ScriptedLobby lobby(Ceme);
    lobby.AnswerRooms({RoomOf(Ceme, "Bali", "g=10 a=1 b=5 c=100 d=1 e=1 f=2")});
    lobby.Push(Pushed::UpdateCemeWaitingList, WaitingListPacket{{{1, "Budi", 2'500'000}, {2, "Tester", 1'000'000}}});
    lobby.Tap("Button_PlayNowDropdown");
    lobby.Tap("waitingListButton");
    EXPECT_TRUE(lobby.IsShown("waitingListPanel"));
    EXPECT_FALSE(lobby.IsShown("Image_DropdownList")) << "behind the queue";
    lobby.Tap("closeWaitingListButton");
    EXPECT_FALSE(lobby.IsShown("waitingListPanel"));
    EXPECT_FALSE(lobby.IsShown("Image_DropdownList"));
}

/// A queue of `count` others after `first`, with `last` at its end when given.
std::vector<DealerWaitingListPacket> LongQueue(std::int32_t first, int count, const QString& last = {}) {
    std::vector<DealerWaitingListPacket> queue;
    for (int i = 0; i < count; ++i)
        queue.push_back({first + i, QString("Budi %1").arg(i + 1), 1'000'000});
    if (!last.isEmpty())
        queue.push_back({first + count, last, 1'000'000});
    return queue;
}

/// The banker queue offers its way out to the player who stands in it, and to no one else: not while it is empty, not
/// while others alone wait in it. The player is known by their id, or by their name where the id is another. The panel
/// keeps its size throughout; while there is no way out the list takes its place, so that a long queue runs down to the
/// panel's foot and leaves no empty band there.
TEST(Lobby, TheBankersQueueOffersItsWayOutToThePlayerInItAlone) {
    ScriptedLobby lobby(Ceme);
    lobby.AnswerRooms({});
    const std::int32_t me = lobby.Player.Id;
    const std::int32_t other = me + 1;
    struct Case {
        const char* What;
        std::vector<DealerWaitingListPacket> Queue;
        bool OffersTheWayOut;
    };
    const Case cases[] = {
        {"an empty queue", {}, false},
        {"others alone", {{other, "Budi", 2'500'000}, {other + 1, "Sari", 1'000'000}}, false},
        {"the player behind another", {{other, "Budi", 2'500'000}, {me, "Tester", 1'000'000}}, true},
        {"the player alone", {{me, "Tester", 1'000'000}}, true},
        {"the player by name", {{other, "Budi", 2'500'000}, {other + 1, "Tester", 1'000'000}}, true},
        {"the player gone again", {{other, "Budi", 2'500'000}}, false},
        {"the player at the end of a long queue", LongQueue(other, 12, "Tester"), true},
        {"a long queue of others", LongQueue(other, 12), false},
    };
    lobby.Tap("waitingListButton");
    ASSERT_TRUE(lobby.IsShown("waitingListPanel"));
    const QQuickItem& panelItem = *lobby.Find("waitingListPanel/closeWaitingListButton").Item()->parentItem();
    const QRectF panel = CanvasRect(panelItem);
    QQuickItem& list = *lobby.Find("waitingListRows").Item();
    // From the foot of the panel's lowest part, the list or the way out, to the panel's own.
    const auto footMargin = [&] {
        const QQuickItem& leave = *lobby.Find("leaveWaitingListButton").Item();
        return panel.bottom() - (CanBeSeen(leave) ? CanvasRect(leave) : CanvasRect(list)).bottom();
    };
    const double margin = footMargin();
    for (const Case& step : cases) {
        SCOPED_TRACE(step.What);
        lobby.Push(Pushed::UpdateCemeWaitingList, WaitingListPacket{step.Queue});
        EXPECT_EQ(lobby.IsShown("waitingListPanel/nameText"), !step.Queue.empty());
        EXPECT_EQ(lobby.Sees(Tr("^queue_empty")), step.Queue.empty());
        EXPECT_EQ(lobby.Sees(Tr("^leave_queue")), step.OffersTheWayOut);
        EXPECT_EQ(lobby.IsShown("leaveWaitingListButton"), step.OffersTheWayOut);
        EXPECT_EQ(CanvasRect(panelItem), panel) << "the panel keeps its size";
        EXPECT_NEAR(footMargin(), margin, 0.5) << "the list reaches down to the way out's place";
        if (step.Queue.size() > 10) {
            double lowest = 0;
            for (const QQuickItem* name : Matches(list, "nameText")) {
                if (CanBeSeen(*name)) {
                    const double bottom = CanvasRect(*name->parentItem()).bottom();
                    lowest = std::max(lowest, std::min(bottom, CanvasRect(list).bottom()));
                }
            }
            EXPECT_NEAR(lowest, CanvasRect(list).bottom(), 0.5) << "the queue's rows run down to the list's foot";
        }
        if (!step.OffersTheWayOut)
            continue;
        EXPECT_TRUE(panel.contains(CanvasRect(*lobby.Find("leaveWaitingListButton").Item()))) << "within the panel";
        lobby.Tap("leaveWaitingListButton");
        const auto asked = lobby.LastSent(Asked::CancelWaitingListJoin).Read<WaitingListJoin>();
        EXPECT_EQ(asked.gameType, Ceme);
        EXPECT_EQ(asked.playerID, me);
    }
    lobby.Screenshot("lobby/banker-queue-others");
}

/// The room list, the play-now list and the buy-in dialog read at every size, in every language: no text under 20
/// units, none covered, none running out of its box, none of ours left in English.
TEST(Lobby, TheListsAndTheBuyInReadInEveryLanguage) {
    for (const Language language : {Language::PT, Language::CN, Language::TH}) {
        SCOPED_TRACE(LanguageCode(language).toStdString());
        const bool checksEnglish = language != Language::PT;
        ScriptedLobby lobby(BandarSakong);
        Localization::Instance().SetLanguage(language);
        // The rooms' names and the games' own names are the site's.
        const QStringList rooms = {"Macau", "Bali", "Bandar Sakong", "Ceme"};
        lobby.AnswerRooms({RoomOf(BandarSakong, rooms[0], "a=1000 b=10000 c=100000 d=1", 5, 1),
                           RoomOf(BandarSakong, rooms[1], "a=1000 b=10000 c=100000 d=1", 5, 2)});
        lobby.Push(Pushed::UpdateMoney, Decimal(10'000'000));
        lobby.Push(Pushed::UpdateProgressiveJackpotAmount, LongPacket{287'450'000});
        EXPECT_EQ(LayoutFaults(lobby, checksEnglish, rooms), "") << "the list";
        lobby.Tap("Button_PlayNowDropdown");
        EXPECT_EQ(LayoutFaults(lobby, checksEnglish, rooms), "") << "the play-now list";
        // The list says what it is for, its headings read as its figures do, and it stands apart from its button.
        EXPECT_TRUE(lobby.IsShown("dropdownTitle"));
        EXPECT_EQ(lobby.Text("dropdownTitle"), Tr("^choose_stakes"));
        const QQuickItem& list = *lobby.Find("Image_DropdownList").Item();
        const QQuickItem& button = *lobby.Find("Button_PlayNowDropdown").Item();
        // In the canvas's units, which the list's parent fills.
        EXPECT_GE(button.mapRectToItem(list.parentItem(), button.boundingRect()).top() - list.y() - list.height(), 16);
        for (const QQuickItem* heading : lobby.Find("dropdownHeading").Item()->childItems()) {
            if (heading->property("font").isValid() && heading->isVisible()) {
                EXPECT_GE(heading->property("font").value<QFont>().pixelSize(), 24);
            }
        }
        lobby.Tap("playNowRow");
        EXPECT_EQ(LayoutFaults(lobby, checksEnglish, rooms), "") << "the buy-in";
        // The two figures of the minimum are named, the player's and the banker's, under them.
        EXPECT_EQ(lobby.Text("Text1"), "10,000 / 100,000");
        EXPECT_TRUE(lobby.IsShown("Note1"));
        EXPECT_EQ(lobby.Text("Note1"), Tr("^buy_in_player_banker"));
        // The names read as large as body text, clear below the amount and inside its tile, at every size.
        const QQuickItem& amount = *lobby.Find("Text1").Item();
        const QQuickItem& note = *lobby.Find("Note1").Item();
        for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
            lobby.Resize(screen);
            EXPECT_GE(Layout::FontSizeOf(note), 24) << screen.width();
            const QRectF noteBox = note.mapRectToItem(note.parentItem(), note.boundingRect());
            EXPECT_GE(noteBox.top(), amount.mapRectToItem(note.parentItem(), amount.boundingRect()).bottom());
            EXPECT_LE(noteBox.bottom(), note.parentItem()->height());
        }
        lobby.Resize({1280, 720});
        lobby.Screenshot("lobby/sakong-buy-in-" + LanguageCode(language));
        Localization::Instance().SetLanguage(Language::EN);
    }
}

/// The list of stakes opens over the rooms: a room's button that shows beside it shows whole, never a sliver of it
/// above the list's top, with one stake or many, the rooms scrolled or not, at every size, in the languages whose texts
/// run longest (PT, CN, TH).
TEST(Lobby, TheStakesListLeavesNoRoomsButtonInPart) {
    for (const int stakes : {1, 3, 6}) {
        ScriptedLobby lobby;
        std::vector<GameServerInformationPacket> rooms;
        for (int i = 0; i < 9; ++i) {
            const int buyIn = 10'000 * (i % stakes + 1);
            rooms.push_back(RoomOf(Poker, QString("Room %1").arg(i + 1),
                                   QString("a=%1 b=%2 c=1000 k=1 h=500 i=5000").arg(buyIn).arg(20 * buyIn), 3, i + 1));
        }
        lobby.AnswerRooms(rooms);
        lobby.Tap("Button_PlayNowDropdown");
        QQuickItem& roomList = *lobby.Find("roomList").Item();
        QQuickItem& root = *roomList.window()->contentItem();
        for (const Language language : {Language::PT, Language::CN, Language::TH}) {
            Localization::Instance().SetLanguage(language);
            for (const QSize screen : {QSize(1280, 720), QSize(800, 360), QSize(1024, 768)}) {
                lobby.Resize(screen);
                for (const double scrolled : {0.0, 20.0, 65.0}) {
                    roomList.setProperty("contentY", scrolled);
                    lobby.Step(2);
                    ASSERT_TRUE(lobby.IsShown("Image_DropdownList"));
                    const QRectF list = CanvasRect(*lobby.Find("Image_DropdownList").Item());
                    const QRectF inSight = CanvasRect(roomList);
                    int seenButtons = 0;
                    for (QQuickItem* button : Descendants(root)) {
                        const QString name = button->objectName();
                        if ((name != "Button_ViewTable" && name != "Button_FullTable") || !CanBeSeen(*button))
                            continue;
                        const QRectF seen = CanvasRect(*button) & inSight;
                        if (seen.isEmpty())
                            continue;
                        ++seenButtons;
                        EXPECT_TRUE(!list.intersects(seen) || list.contains(seen))
                            << stakes << " stakes, " << LanguageCode(language).toStdString() << ", " << screen.width()
                            << " x " << screen.height() << ", scrolled " << scrolled << ": a button at y " << seen.top()
                            << " to " << seen.bottom() << ", the list's top at " << list.top();
                    }
                    EXPECT_GT(seenButtons, 0);
                }
            }
        }
        Localization::Instance().SetLanguage(Language::EN);
    }
}

TEST(Lobby, TheBuyInIsExactAndNeverAboveTheWallet) {
    ScriptedLobby lobby(BigTwo);
    lobby.AnswerRooms({RoomOf(BigTwo, "Macau", "a=10 b=500 c=1")});
    lobby.Push(Pushed::UpdateMoney, Decimal(49'999));
    OpenBuyIn(lobby);
    EXPECT_TRUE(lobby.Sees(Tr("^need_chips_to_sit", {"50,000"}))) << "the stake's minimum, above the room's";
    lobby.Screenshot("lobby/not-enough");
    lobby.Tap("Dialog_NotEnoughAccountChips/okButton");

    lobby.Push(Pushed::UpdateMoney, Decimal(20'000'003));
    OpenBuyIn(lobby);
    EXPECT_EQ(lobby.Text("amountField"), "50,000");
    lobby.Slide("slider", 1);
    lobby.Tap("Button_ConfirmSitIn");
    const auto sent = lobby.LastSent(Asked::RequestQuickSeat).Read<RequestQuickSeatPacket>();
    EXPECT_EQ(sent.SitInAmount, 20'000'003);
    EXPECT_EQ(sent.RoomSettingId, 101);
}

TEST(Lobby, DollarsKeepTheirCentsAndTheBankersBoxFollowsTheWallet) {
    ScriptedLobby lobby(Ceme, "usd");
    lobby.AnswerRooms({RoomOf(Ceme, "Bali", "g=10 a=1 b=5 c=100 d=1 e=1 f=2")});
    lobby.Push(Pushed::UpdateUsdMoney, "250.50"_m);
    lobby.Push(Pushed::UpdateProgressiveJackpotAmount, LongPacket{99});
    EXPECT_FALSE(lobby.IsShown("fakeAmount1")) << "no amount yet for this server";
    lobby.Push(Pushed::UpdateProgressiveJackpotAmountUsd, LongPacket{18'240});
    EXPECT_EQ(lobby.Text("jackpotText"), "18,240");
    OpenBuyIn(lobby);
    lobby.Tap("Button_CheckBox_SitInAsDealer");
    EXPECT_EQ(lobby.Text("amountField"), "100.00");
    lobby.Screenshot("lobby/buy-in-usd");
    lobby.Push(Pushed::UpdateUsdMoney, "99.99"_m);
    EXPECT_FALSE(lobby.CanTap("Button_CheckBox_SitInAsDealer"));

    lobby.Type("amountField", "12.34");
    lobby.Tap("Button_ConfirmSitIn");
    const auto sent = lobby.LastSent(Asked::RequestQuickSeat).Read<RequestQuickSeatPacket>();
    EXPECT_EQ(sent.SitInAmount, "12.34"_m);
    EXPECT_FALSE(sent.CapsaDealer_SitAsDealer);
}

TEST(Lobby, AClosedGameOffersNoSeat) {
    ScriptedLobby lobby;
    lobby.AnswerRooms({Monaco});
    lobby.Push(Pushed::SendPromotionGames, PromotionGamesPacket{});
    lobby.Tap("Button_PlayNowDropdown");
    lobby.Screenshot("lobby/under-promotion");
    lobby.Tap("underPromotionDialog/okButton");
    lobby.Push(Pushed::SendClosedGames, PromotionGamesPacket{.texasPoker = 1});
    lobby.Tap("Button_PlayNowDropdown");
    EXPECT_TRUE(lobby.IsShown("gameClosedDialog"));
}

TEST(Lobby, AQueuedBankerIsAskedAndThenEntersAsAPlayer) {
    ScriptedLobby lobby(Ceme);
    lobby.AnswerRooms({});
    lobby.Push(Pushed::UpdateCemeWaitingList, WaitingListPacket{{{1, "Old", 1}}});
    lobby.Push(Pushed::UpdateCemeWaitingList, WaitingListPacket{{{1, "Budi", 2'500'000}, {2, "Tester", 1'000'000}}});
    lobby.Tap("waitingListButton");
    lobby.Screenshot("lobby/banker-queue");
    EXPECT_FALSE(lobby.Sees("Old"));
    EXPECT_TRUE(lobby.Sees("2,500,000"));

    lobby.Push(Pushed::AskPlayer, 12);
    EXPECT_FALSE(lobby.IsShown("waitingListPopUp"));
    // One dialog at a time: the offer stands in place of the open queue, which comes back when the offer is declined
    // or withdrawn.
    const auto dialogsShown = [&lobby] {
        QStringList titles;
        for (const QQuickItem* item : Descendants(*lobby.GetStage().GetWindow().Canvas().Item())) {
            if (Layout::IsA(*item, "ModalDialog") && CanBeSeen(*item))
                titles.append(item->property("title").toString());
        }
        return titles.join(u", ").toStdString();
    };
    const std::string queue = Tr("^banker_queue").toStdString();
    const std::string offer = MainClient::FindGame(Ceme)->CardTitle().toStdString();
    EXPECT_EQ(dialogsShown(), queue);
    lobby.Push(Pushed::AskPlayer, 256 + 7);
    EXPECT_EQ(dialogsShown(), offer);
    lobby.Tap("declineButton");
    EXPECT_EQ(lobby.LastSent(Asked::CancelWaitingListJoin).Read<WaitingListJoin>().gameType, Ceme);
    EXPECT_EQ(dialogsShown(), queue);
    EXPECT_TRUE(lobby.Sees("2,500,000"));
    lobby.Push(Pushed::AskPlayer, 7);
    lobby.Push(Pushed::RemoveQueue, 7);
    EXPECT_EQ(dialogsShown(), queue);
    lobby.Push(Pushed::AskPlayer, 7);
    EXPECT_EQ(dialogsShown(), offer);
    lobby.Screenshot("lobby/banker-offer");
    lobby.Tap("acceptButton");
    EXPECT_EQ(dialogsShown(), queue);
    EXPECT_EQ(lobby.LastSent(Asked::RequestWaitingListJoin).Read<WaitingListJoin>().gameType, Ceme);

    Constance::isViewer = true;
    lobby.Push(Pushed::WaitingListJoinSuccess, WaitingListJoinSuccess{"no-table", DiZhu});
    EXPECT_TRUE(lobby.Sees("Failed getting room information"));
    lobby.Tap("generalDialog/okButton");
    {
        const FakeSettings unbuilt({{"NIMBRA_POKER_SCENE", "AndroidPokerUnbuilt"}});
        lobby.Push(Pushed::WaitingListJoinSuccess, WaitingListJoinSuccess{"no-scene", Poker});
    }
    EXPECT_TRUE(lobby.Sees("Failed getting room information"));
    EXPECT_EQ(UidFromLobby::JoiningRoomUid, "");
    lobby.Site.Master.Broadcast(Pushed::WaitingListJoinSuccess, WaitingListJoinSuccess{"first", Ceme});
    lobby.Push(Pushed::WaitingListJoinSuccess, WaitingListJoinSuccess{"second", CapsaDealer});
    EXPECT_EQ(lobby.SceneName(), SceneNames::Ceme);
    EXPECT_EQ(UidFromLobby::JoiningRoomUid, "first");
    EXPECT_FALSE(Constance::isViewer);
}

TEST(Lobby, TheEndOfASessionOrOfTheConnectionLeadsToTheLogin) {
    ScriptedLobby lobby;
    const std::pair<Pushed, const char*> endings[] = {{Pushed::Maintenance, "^server_maintenance"},
                                                      {Pushed::LogOut, "^successfully_log_out"},
                                                      {Pushed::AFK, "^inactive_too_long"},
                                                      {Pushed::MultipleLogin, "^multiple_login"}};
    for (const auto& [push, key] : endings) {
        lobby.Push(push);
        EXPECT_EQ(lobby.Text("generalDialog/messageText"), Tr(key));
    }
    lobby.Screenshot("lobby/session-ended");
    lobby.Tap("generalDialog/okButton");
    lobby.UntilScene(SceneNames::Login);

    lobby.Open(SceneNames::Lobby);
    lobby.Pass(1s);
    lobby.Site.Master.Frames().CutConnections();
    lobby.UntilShown("DisconnectedDialog");
    lobby.Screenshot("lobby/disconnected");
    lobby.Tap("DisconnectedDialog/okButton");
    EXPECT_EQ(lobby.SceneName(), SceneNames::Login);

    UserIdentity::Token = "stale";
    lobby.Open(SceneNames::Lobby);
    lobby.UntilScene(SceneNames::Login, 1s);
}

TEST(Lobby, TheMenuOpensEachPageWhereItBelongsAndSignsOut) {
    ScriptedLobby lobby;
    const FakeSettings site({{"NIMBRA_HOME_URL", "https://home.test/"}});
    Localization::Instance().SetLanguage(Language::ID);
    lobby.AnswerRooms({Monaco});
    UserIdentity::UserId = lobby.Player.Id;
    const QString id = QString::number(lobby.Player.Id);
    const QString profile = "https://portal.test/updateprofile/" + id + "?token=" + lobby.Player.Token;
    const std::pair<const char*, QString> inTheApp[] = {
        {"profilePageButton", profile},
        {"historyPageButton", "https://portal.test/id/gamehistory_m?userId=" + id + "&token=" + lobby.Player.Token},
        {"tutorialPageButton", "https://portal.test/id/tutorial_m"}};
    const std::pair<const char*, QString> inTheBrowser[] = {
        {"Button_ProfilePicutre", profile},
        {"Button_TermAndCondition", "https://portal.test/termscondition"},
        {"Button_Home", "https://home.test/"}};
    const auto choose = [&lobby](const char* item) {
        lobby.Tap("menuButton");
        lobby.Pass(0.3s);
        lobby.Tap(item);
        lobby.Pass(0.3s);
    };
    for (const auto& [item, url] : inTheApp) {
        choose(item);
        EXPECT_EQ(lobby.WebView.Opened.back().Url.toString(QUrl::FullyEncoded), url) << item;
    }
    for (const auto& [item, url] : inTheBrowser) {
        choose(item);
        EXPECT_EQ(lobby.Device.OpenedUrls.back(), url) << item;
    }

    choose("changeNameButton");
    lobby.Type("fakeUsernameInputField", "Mei Lin");
    lobby.Tap("submitCreateUsername");
    lobby.Http.Last("CreateFakeUsername").Reply("success");
    EXPECT_EQ(lobby.Text("account/username"), "MeiLin");
    EXPECT_FALSE(lobby.IsShown("createUsernameDialog"));

    choose("Button_Logout");
    EXPECT_EQ(lobby.SceneName(), SceneNames::Login);
    EXPECT_TRUE(ServerSelection::showServerSelection);
    EXPECT_FALSE(lobby.Logged(lobby.Player.Token));
}

TEST(Lobby, AMasterThatRefusesTheConnectionLeadsToTheLoginWithAToast) {
    const FakeSettings settings;
    Constance::Reset();
    Driver driver(AddLobbyAndBlankTables);
    driver.Open(SceneNames::Lobby);
    driver.Sockets.Last().Drop();
    driver.UntilScene(SceneNames::Login, 1s);
    EXPECT_TRUE(driver.Sees("Timed out connecting to master!"));
}

TEST(Lobby, TheFirstTouchAfterEachMinuteTellsTheMaster) {
    ScriptedLobby lobby;
    lobby.AnswerRooms({Monaco});
    lobby.Tap("rankButton1");
    lobby.Pass(60s);
    EXPECT_EQ(lobby.CountSent(GameClientToMaster::RequestNotAfk), 0);
    lobby.Tap("rankButton0");
    lobby.Tap("rankButton1");
    EXPECT_EQ(lobby.CountSent(GameClientToMaster::RequestNotAfk), 1);
    EXPECT_EQ(lobby.LastSent(GameClientToMaster::RequestNotAfk).AsInt(), lobby.Player.Id);

    lobby.Tap("backButton");
    lobby.Pass(60s);
    lobby.Tap("signOutButton"); // The checker's session is gone by now.
    lobby.Tap("confirmSignOutButton");
    EXPECT_EQ(lobby.SceneName(), SceneNames::Login);
}

} // namespace
} // namespace Nimbra::Testing
