#include "player/AutoPlayer.h"

#include "engine/scene/Stage.h"
#include "framework/SceneNames.h"
#include "framework/net/Require.h"
#include "framework/ui/Extensions.h"
#include "support/ItemSearch.h"
#include "support/LayoutCheck.h"
#include "support/LayoutItems.h"

#include <QQuickItem>
#include <QRegularExpression>

namespace Nimbra::Testing {
namespace {

/// It looks up about twice a second, as a person might.
constexpr int FramesPerGlance = 25;
/// How often it reads the screen for a result.
constexpr int FramesPerCheck = 6;

constexpr const char* WaysOut[] = {"okButton", "BTN_Lobby", "toLobbyButton", "standUpButton", "menuButton"};

/// Where every visible card and tile lies on the canvas, in the order of the items.
void GatherPieces(const QQuickItem& item, QList<QRectF>& places) {
    if (!item.isVisible() || item.opacity() <= 0)
        return;
    if (Layout::IsPiece(Layout::KindOf(item)))
        places.append(item.mapRectToScene(QRectF(0, 0, item.width(), item.height())));
    for (const QQuickItem* child : item.childItems())
        GatherPieces(*child, places);
}

QList<QRectF> PiecesOf(const Driver& app) {
    QList<QRectF> places;
    GatherPieces(*app.GetStage().GetWindow().Canvas().Item(), places);
    return places;
}

} // namespace

bool AutoPlayer::Step() {
    if (++_frame % FramesPerGlance == 0) {
        if (TapFirstOf(Answers))
            return true;
        if (const int round = _app.ServerTable().RoundsPlayed(); round != _lastBetRound && TapFirstOf(SmallestBets)) {
            _lastBetRound = round;
            return true;
        }
    }
    _app.Step();
    return false;
}

void AutoPlayer::PlayRound() {
    const Seconds limit = _app.Clock.Now() + 600s;
    for (const int round = _app.ServerTable().RoundsPlayed(); _app.ServerTable().RoundsPlayed() == round; Step())
        Require(_app.Clock.Now() < limit, "The round does not end.");
}

void AutoPlayer::PlayToMidRound() {
    PlayRound();
    const Seconds start = _app.Clock.Now();
    PlayRound();
    constexpr double middle = 0.55;
    for (const Seconds end = _app.Clock.Now() + (_app.Clock.Now() - start) * middle; _app.Clock.Now() < end;)
        Step();
    // The middle is a moment at rest: cards or tiles caught half-way through their fade in or out are let finish it,
    // and those still on their way from the dealer are let reach their places.
    const auto isFading = [this] {
        return std::ranges::any_of(InspectLayout(_app, false), [](const LayoutFinding& finding) {
            return finding.Kind == LayoutFinding::Rule::SeeThrough;
        });
    };
    for (const Seconds end = _app.Clock.Now() + 1s; _app.Clock.Now() < end && isFading();)
        Step();
    QList<QRectF> before = PiecesOf(_app);
    for (const Seconds end = _app.Clock.Now() + 1s; _app.Clock.Now() < end;) {
        Step();
        QList<QRectF> now = PiecesOf(_app);
        if (now == before)
            break;
        before = std::move(now);
    }
}

std::vector<QQuickItem*> AutoPlayer::TurnRings() const {
    std::vector<QQuickItem*> found = Descendants(*_app.GetStage().GetWindow().Canvas().Item());
    std::erase_if(found, [](const QQuickItem* item) { return item->objectName() != u"turnRing"; });
    return found;
}

bool AutoPlayer::ShowsATurn() const {
    return std::ranges::any_of(
        TurnRings(), [](const QQuickItem* ring) { return CanBeSeen(*ring) && ring->property("fill").toDouble() > 0; });
}

bool AutoPlayer::PlayToATurn() {
    if (TurnRings().empty())
        return false;
    // A little into the turn, as a player sees it while the seat thinks: without a tap, so that the player's own
    // turn is not answered before it is seen.
    const auto intoIt = [this] {
        for (const Seconds end = _app.Clock.Now() + 0.3s; _app.Clock.Now() < end;)
            _app.Step();
    };
    PlayUntil([this] { return ShowsATurn(); }, 0s, "No seat's turn comes.");
    intoIt();
    // A turn found near its end, as an opponent answers within a second or so, may be over by then: the next one is
    // found as it begins, and shown while its seat still thinks.
    if (!ShowsATurn()) {
        PlayUntil([this] { return ShowsATurn(); }, 0s, "No seat's turn comes.");
        intoIt();
    }
    return true;
}

void AutoPlayer::PlayToResult() {
    static const QRegularExpression winning(R"(^\+\s?\d)");
    const auto showsAWin = [this] {
        const auto isAWin = [](const QString& text) { return winning.match(text).hasMatch(); };
        return std::ranges::any_of(_app.VisibleTexts(), isAWin) || _app.IsShown("winnerSign") ||
               _app.IsShown("winnerBadge");
    };
    // Long enough for the result to have come in, short enough for it to be still shown.
    PlayUntil(showsAWin, 0.5s, "The round shows no result.");
    // Where the results are paid out one after another, as at the banker tables, whose winners are paid after the
    // losers, the result is whole once the last seat's bet has left it: until then a seat still holds its bet and
    // shows no result of its own.
    for (const Seconds end = _app.Clock.Now() + 2s; _app.Clock.Now() < end && _app.IsShown("chips/amountText");)
        Step();
}

void AutoPlayer::PlayToALoss() {
    static const QRegularExpression losing(R"(^-\s?\d)");
    const auto showsALoss = [this] {
        return std::ranges::any_of(_app.VisibleTexts(),
                                   [](const QString& text) { return losing.match(text).hasMatch(); });
    };
    // Past the frame in which the losses come in, well before the winners are paid.
    PlayUntil(showsALoss, 0.3s, "The round shows no loss.");
}

void AutoPlayer::PlayUntil(const std::function<bool()>& isShown, Seconds after, const char* never) {
    const Seconds limit = _app.Clock.Now() + 600s;
    for (int frame = 0; frame % FramesPerCheck != 0 || !isShown(); ++frame) {
        Step();
        Require(_app.Clock.Now() < limit, never);
    }
    for (const Seconds end = _app.Clock.Now() + after; _app.Clock.Now() < end;)
        Step();
}

bool AutoPlayer::FindTheWayOut() {
    const auto isOut = [this] {
        return _app.SceneName() == SceneNames::Lobby || _app.SceneName() == SceneNames::Login;
    };
    for (int attempt = 0; attempt < 20 && !isOut(); ++attempt) {
        TapFirstOf(WaysOut);
        _app.Pass(0.5s);
    }
    if (!isOut())
        _app.Screenshot("failure");
    return isOut();
}

testing::AssertionResult AutoPlayer::AgreesWithTheServer() {
    constexpr int patienceInFrames = 45;
    StandIn::Table& table = _app.ServerTable();
    QString expected;
    for (int frame = 0; frame < patienceInFrames; ++frame, _app.Step()) {
        const std::optional<Decimal> chips = table.ChipsOf(*table.Guests().at(0));
        if (!chips)
            return testing::AssertionFailure() << "the player has lost the seat";
        expected = Extensions::ToStringWithCommas(*chips);
        // The amount must stand on the plate that bears the player's name.
        for (const QQuickItem* item : Descendants(*_app.GetStage().GetWindow().Canvas().Item())) {
            if (item->property("text") != _app.Player.Name || !CanBeSeen(*item))
                continue;
            const auto shows = [&](const QQuickItem* label) { return label->property("text") == expected; };
            if (std::ranges::any_of(item->parentItem()->childItems(), shows))
                return testing::AssertionSuccess();
        }
    }
    _app.Screenshot("failure");
    return testing::AssertionFailure() << "the server holds " << expected.toStdString();
}

bool AutoPlayer::TapFirstOf(std::span<const char* const> paths) {
    return std::ranges::any_of(paths, [this](const char* path) { return _app.TryTap(path); });
}

} // namespace Nimbra::Testing
