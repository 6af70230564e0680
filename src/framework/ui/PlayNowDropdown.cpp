/*
 * Opens a list of stake levels from a button and keeps the list's top in place while it is open. A
 * click checks the game's flags, then the source supplies the entries, and a row is spawned for
 * each. Placement reads the measurements from the QML, leaves the choice of the top to the
 * placement functions and writes back only that top. It runs on opening, each frame and whenever a
 * watched property changes.
 */
#include "framework/ui/PlayNowDropdown.h"

#include "engine/platform/Localization.h"
#include "engine/scene/Tags.h"
#include "framework/packets/Constance.h"

namespace Nimbra {

// The order is that of the amounts in each entry's texts, and the number of keys is what Headings
// compares with. A game without a case gets no keys.
QStringList StakeColumnKeys(GameType game) {
    const QString minimumBuyIn = "^column_min_buy_in";
    const QString maximumBuyIn = "^column_max_buy_in";
    const QString minimumBet = "^column_min_bet";
    using enum GameType;
    switch (game) {
    case Poker:
    case OmahaPoker:
    case PrivatePoker: return {minimumBuyIn, maximumBuyIn, "^blinds", "^bonus"};
    case SuperTen:
    case DominoPlayer: return {minimumBuyIn, maximumBuyIn, "^stakes"};
    case DominoDealer:
    case Ceme: return {minimumBet, minimumBuyIn, "^banker", "^bonus"};
    case BandarSakong:
    case ThreeCardPokerDealer: return {minimumBet, minimumBuyIn, "^banker"};
    case CapsaDealer:
    case BaccaratDealer:
    case PokerDealer: return {minimumBuyIn, maximumBuyIn, "^banker"};
    case CapsaPlayer:
    case BigTwo:
    case ThreeCardPokerPlayer: return {minimumBuyIn, "^stakes"};
    case Baccarat: return {minimumBuyIn, maximumBuyIn};
    case CemeAdu: return {minimumBet, minimumBuyIn};
    default: return {};
    }
}

namespace {

/// The tag of the parts that show whole or not at all.
const QString KeptWhole = QStringLiteral("keptWhole");

/// At a table the server chooses the columns. If they are not the usual ones, a title is better than wrong headings.
QStringList Headings(GameType game, const std::vector<PlayNowDropdown::Entry>& entries) {
    QStringList headings = StakeColumnKeys(game);
    const auto fits = [&](const PlayNowDropdown::Entry& entry) { return entry.Texts.size() == headings.size(); };
    // One entry with another number of columns is enough to replace all headings with the title.
    // With no entries the check passes and the usual headings show.
    if (!std::ranges::all_of(entries, fits))
        return {Tr("^choose_stakes")};
    for (QString& heading : headings)
        heading = Tr(heading);
    return headings;
}

/// Whether a part tagged to show whole or not at all is in sight under `scene`, and counts: nothing from it up to
/// `scene` is hidden or wholly faded, the play-now control itself holds it not, and no such part holds it, which would
/// count for it.
bool IsWholePartInSight(const Node& part, const Node& scene, const Node& playNow) {
    // Climbs from the part to the scene and stops at the first node that rules it out. A part that
    // never meets the scene on its way up lies elsewhere and does not count.
    for (Node node = part; !node.IsEmpty(); node = node.Parent()) {
        if (node.Is(scene))
            return true;
        if (node.Is(playNow) || !node.IsShown() || node.Alpha() == 0 || (!node.Is(part) && IsTagged(node, KeptWhole)))
            return false;
    }
    return false;
}

} // namespace

PlayNowDropdown::Row::Row(Component& parent, const Node& node, const Entry& entry) : Component(parent, node) {
    Set("texts", entry.Texts);
    _button.OnClick.Subscribe(*this, entry.Choose);
}

PlayNowDropdown::PlayNowDropdown(Component& parent, const QString& path) : Component(parent, path) {
    _button.Hide();
    _list.Hide();
    _button.OnClick.Subscribe(*this, &PlayNowDropdown::HandleClick);
}

void PlayNowDropdown::ShowPlayNowDropdown() {
    const std::vector<Entry> entries = _source.Entries();
    _heading.Set("texts", Headings(_source.Game(), entries));
    // The old rows go first, so opening again never doubles the entries.
    _rows.DespawnAll();
    for (const Entry& entry : entries)
        _rows.Spawn(_rowColumn, entry);
    _list.Set("lineCount", static_cast<int>(entries.size()));
    _list.Show();
    // Placed at once, so the list need not wait for the next frame to get its top.
    PlaceList();
}

void PlayNowDropdown::HidePlayNowDropdown() {
    _list.Hide();
    _rows.DespawnAll();
}

void PlayNowDropdown::OnUpdate() {
    PlaceList();
}

std::vector<ScreenBox> PlayNowDropdown::WholePartsInSight() const {
    const Node scene = GetNode("scene");
    std::vector<ScreenBox> boxes;
    if (!scene.IsVisible())
        return boxes;
    const Size space = GetSize();
    for (const Node& part : TaggedItems(KeptWhole)) {
        if (!IsWholePartInSight(part, scene, *this))
            continue;
        const Size size = part.GetSize();
        // Local points start at the centre with y up, while the boxes start at the top left with y
        // down. In a space of 1000 by 600, a top left of (-100, 50) gives Left 400 and Top 250,
        // and a bottom right of (100, -50) gives a box 200 wide and 100 high.
        const Point topLeft = ToLocal(part.ToWorld({-size.Width / 2, size.Height / 2}));
        const Point bottomRight = ToLocal(part.ToWorld({size.Width / 2, -size.Height / 2}));
        boxes.push_back({.Left = space.Width / 2 + topLeft.X,
                         .Top = space.Height / 2 - topLeft.Y,
                         .Width = bottomRight.X - topLeft.X,
                         .Height = topLeft.Y - bottomRight.Y});
    }
    return boxes;
}

void PlayNowDropdown::PlaceList() {
    // A closed list, or one that opens downward, keeps its top untouched.
    if (!IsListShowing() || !Get("opensUpward").toBool())
        return;
    const double foot = _list.Get("foot").toDouble();
    const double natural = foot - _list.Get("linesHeight").toDouble();
    if (_list.Get("keepsToRows").toBool()) {
        const RowGrid rows{
            .Pitch = Get("rowPitch").toDouble(), .Edge = Get("rowEdge").toDouble(), .Top = Get("rowsTop").toDouble()};
        // With a pitch of 60 and an edge at 20, a natural top of 180 moves up to the boundary at
        // 140, unless the highest row in sight starts lower.
        _list.SetIfChanged("clearTop", RowBoundaryAbove(natural, rows));
        return;
    }
    const UpwardList list{.Left = Get("listLeft").toDouble(),
                          .Right = Get("listRight").toDouble(),
                          .Foot = foot,
                          .Natural = natural,
                          .Ceiling = Get("listTop").toDouble(),
                          .Gap = Get("gap").toDouble(),
                          .BareHeight = _list.Get("bareHeight").toDouble(),
                          .LineHeight = _heading.GetSize().Height};
    _list.SetIfChanged("clearTop", TopClearOf(WholePartsInSight(), list));
}

void PlayNowDropdown::HandleClick() {
    // A rule that returns nothing lifts both checks, and the click goes straight to the list.
    // Closed is tested first, so it wins when both flags are set.
    const std::optional<GameType> flags = _source.FlagRule ? _source.FlagRule(_source.Game()) : _source.Game();
    if (flags && Constance::IsClosed(*flags))
        _gameClosedDialog.Show();
    else if (flags && Constance::IsUnderPromotion(*flags))
        _underPromotionDialog.Show();
    else if (IsListShowing())
        HidePlayNowDropdown();
    else
        ShowPlayNowDropdown();
}

} // namespace Nimbra
