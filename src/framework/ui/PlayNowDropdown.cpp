#include "framework/ui/PlayNowDropdown.h"

#include "engine/platform/Localization.h"
#include "framework/packets/Constance.h"

namespace Nimbra {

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

/// At a table the server chooses the columns. If they are not the usual ones, a title is better than wrong headings.
QStringList Headings(GameType game, const std::vector<PlayNowDropdown::Entry>& entries) {
    QStringList headings = StakeColumnKeys(game);
    const auto fits = [&](const PlayNowDropdown::Entry& entry) { return entry.Texts.size() == headings.size(); };
    if (!std::ranges::all_of(entries, fits))
        return {Tr("^choose_stakes")};
    for (QString& heading : headings)
        heading = Tr(heading);
    return headings;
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
    _rows.DespawnAll();
    for (const Entry& entry : entries)
        _rows.Spawn(_rowColumn, entry);
    _list.Show();
}

void PlayNowDropdown::HidePlayNowDropdown() {
    _list.Hide();
    _rows.DespawnAll();
}

void PlayNowDropdown::HandleClick() {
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
