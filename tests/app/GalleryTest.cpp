#include "engine/platform/Localization.h"
#include "lobby/Games.h"
#include "player/AutoPlayer.h"
#include "player/FrontStops.h"

#include <QDir>
#include <QPainter>

namespace Nimbra::Testing {
namespace {

/// Every scene side by side: a sheet per scene, with a row per language and a column per screen shape. Portuguese has
/// the longest texts; Chinese and Thai draw with other fonts. Slow, so it runs only with NIMBRA_GALLERY set.
constexpr Language SheetLanguages[] = {Language::PT, Language::CN, Language::TH};
constexpr QSize SheetScreens[] = {{1280, 720}, {800, 360}, {1024, 768}};

bool IsWanted() {
    return qEnvironmentVariableIsSet("NIMBRA_GALLERY");
}

QString Folder() {
    return ScreenshotFolder() + "/gallery";
}

/// Lays out one language's row of shots; each is also kept alone, at its own size.
class Sheet {
public:
    explicit Sheet(QString scene) : _scene(std::move(scene)) {}

    void AddRow(Driver& app, Language language) {
        const QString code = LanguageCode(language);
        std::vector<QImage> row;
        for (const QSize screen : SheetScreens) {
            // A screen of another shape draws a frame before the player sees it, in which what the code lays out
            // follows the new shape (the Capsa hand row goes down with the bottom band of a taller screen).
            app.Resize(screen);
            app.Step();
            QImage shot = app.Grab(screen, _scene);
            const QString name =
                QString("%1/%2/%3.%4x%5.png").arg(Folder(), _scene, code).arg(screen.width()).arg(screen.height());
            QDir().mkpath(QFileInfo(name).path());
            EXPECT_TRUE(shot.save(name));
            row.push_back(std::move(shot));
        }
        _rows.emplace_back(code, std::move(row));
    }

    void Save() const {
        constexpr int gap = 16;
        constexpr int caption = 28;
        int width = gap;
        for (const QSize screen : SheetScreens)
            width += screen.width() + gap;
        const int rowHeight = std::ranges::max(SheetScreens, {}, &QSize::height).height() + caption + gap;
        QImage sheet(width, gap + rowHeight * int(_rows.size()), QImage::Format_RGB32);
        sheet.fill(QColor(48, 48, 48));
        QPainter painter(&sheet);
        QFont font = painter.font();
        font.setPixelSize(caption - 8);
        painter.setFont(font);
        painter.setPen(Qt::white);
        int y = gap;
        for (const auto& [code, shots] : _rows) {
            int x = gap;
            for (const QImage& shot : shots) {
                painter.drawText(x, y + caption - 8,
                                 QString("%1 %2 %3x%4").arg(_scene, code).arg(shot.width()).arg(shot.height()));
                painter.drawImage(x, y + caption, shot);
                x += shot.width() + gap;
            }
            y += rowHeight;
        }
        painter.end();
        EXPECT_TRUE(sheet.save(QString("%1/%2.png").arg(Folder(), _scene)));
    }

private:
    QString _scene;
    std::vector<std::pair<QString, std::vector<QImage>>> _rows;
};

/// Shoots a scene once per language, each time from a fresh app that `reach` brings to it.
void Shoot(const QString& scene, const std::function<void(AppDriver&)>& reach) {
    Sheet sheet(scene);
    for (const Language language : SheetLanguages) {
        SCOPED_TRACE(LanguageCode(language).toStdString());
        AppDriver app;
        Localization::Instance().SetLanguage(language);
        reach(app);
        sheet.AddRow(app, language);
    }
    sheet.Save();
}

struct GalleryOfScenes : testing::Test {
    void SetUp() override {
        if (!IsWanted())
            GTEST_SKIP() << "set NIMBRA_GALLERY to lay out the gallery";
    }
};

struct Gallery : GalleryOfScenes, testing::WithParamInterface<GameType> {};

TEST_F(GalleryOfScenes, TheFront) {
    for (const FrontStop& stop : FrontStops())
        Shoot(stop.Name, [&stop](AppDriver& app) { stop.Reach(app); });
}

TEST_P(Gallery, TableInMidRound) {
    const GameType game = GetParam();
    Shoot(MainClient::FindGame(game)->Name, [game](AppDriver& app) {
        AutoPlayer player(app);
        app.Sit(game);
        player.PlayToMidRound();
        if (player.PlayToATurn()) {
            EXPECT_TRUE(player.ShowsATurn()) << "a seat's turn running at the shot";
        }
    });
}

/// The same table at its result, as the layout checks read it: once the last payout is shown, each seat's amount by
/// its own seat and the winner's ribbon by it.
TEST_P(Gallery, TableAtTheResult) {
    const GameType game = GetParam();
    Shoot(QString(MainClient::FindGame(game)->Name) + "-result", [game](AppDriver& app) {
        AutoPlayer player(app);
        app.Sit(game);
        player.PlayToMidRound();
        player.PlayToResult();
    });
}

INSTANTIATE_TEST_SUITE_P(, Gallery, testing::ValuesIn(EveryGame()), NameOfGame);

/// The tables where the player stakes chips on one bar, while the bets are made: the bar, the player's first chip on
/// the felt and the others' bets, by the name that each shows its bar by.
TEST_F(GalleryOfScenes, TablesWhileBetting) {
    const std::pair<GameType, const char*> tables[] = {
        {GameType::BandarSakong, "betBar"},      {GameType::CapsaDealer, "bettingPanel"},
        {GameType::Baccarat, "bettingPanel"},    {GameType::BaccaratDealer, "bettingPanel"},
        {GameType::PokerDealer, "bettingPanel"}, {GameType::DominoDealer, "chipHolder"},
        {GameType::Ceme, "chipHolder"},          {GameType::ThreeCardPokerDealer, "chipHolder"},
    };
    for (const auto& [game, bar] : tables) {
        SCOPED_TRACE(MainClient::FindGame(game)->Name);
        Shoot(QString(MainClient::FindGame(game)->Name) + "-betting", [game, bar](AppDriver& app) {
            AutoPlayer player(app);
            app.Sit(game);
            player.PlayUntil([&app, bar] { return app.IsShown(bar); }, 2s, "The chips' bar never shows.");
        });
    }
}

/// SuperTen in the middle of a round with the player at a side seat, whose own cards lie elsewhere than beside it.
TEST_F(GalleryOfScenes, SuperTenFromASideSeat) {
    Shoot("SuperTen-side", [](AppDriver& app) {
        AutoPlayer player(app);
        // The side seats, upper and lower on both sides.
        app.SitAtOneOf(GameType::SuperTen, {6, 5, 1, 2});
        player.PlayToMidRound();
        EXPECT_TRUE(player.PlayToATurn() && player.ShowsATurn()) << "a seat's turn running at the shot";
    });
}

} // namespace
} // namespace Nimbra::Testing
