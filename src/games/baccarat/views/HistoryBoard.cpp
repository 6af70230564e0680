/*
 * Keeps the bead road, the win counters and the result banner in step with the codes it is sent.
 * WinningHistory gets the whole shoe each time, recounts the wins, and spawns beads only for
 * results that are not on the board yet. The number of beads is the only memory of what was drawn.
 * WinningCard is separate and touches only the banner.
 */
#include "games/baccarat/views/HistoryBoard.h"

namespace Nimbra::Baccarat {
namespace {

constexpr Seconds BannerTime = 5s;
/// By banner.
constexpr std::array<const char*, 5> Codes{"P", "PP", "B", "BP", "T"};

} // namespace

HistoryBoard::HistoryBoard(Component& table) : Component(table, ".") {
    _beadRoadButton.OnClick.Subscribe(*this, &HistoryBoard::ShowBeadRoad);
}

// A win with a pair counts for the same side as a plain win, so "PP" and "P" share a counter and a
// bead colour.
std::optional<HistoryBoard::Side> HistoryBoard::SideOf(const QString& code) {
    if (code == "P" || code == "PP")
        return Side::Player;
    if (code == "B" || code == "BP")
        return Side::Banker;
    if (code == "T")
        return Side::Tie;
    return std::nullopt;
}

/// Codes that are no result count nothing and get no bead, and so are left out before the board is compared.
void HistoryBoard::WinningHistory(const QString& history) {
    _winningHistory = history.split(u' ');
    QStringList results;
    for (const QString& code : _winningHistory) {
        if (SideOf(code))
            results.append(code);
    }
    const auto count = [&](Side side) {
        return QString::number(
            std::ranges::count_if(results, [side](const QString& code) { return SideOf(code) == side; }));
    };
    _totalPlayerWinText.SetText("PLAYER " + count(Side::Player));
    _totalBankerWinText.SetText("BANKER " + count(Side::Banker));
    _totalTieWinText.SetText("TIE " + count(Side::Tie));

    auto first = static_cast<qsizetype>(_beads.size());
    // Only lengths are compared, so beads already drawn are not checked against their codes. With
    // five beads on the board, "P B T" has three results: the board is emptied, OnNewShoe is
    // raised and three beads are spawned. With two beads, only the one for "T" is added.
    if (results.size() < first) {
        for (const Handle<Component>& bead : _beads)
            bead.Despawn();
        _beads.clear();
        first = 0;
        Log::Line("ShowNewRound");
        OnNewShoe.Raise();
    }
    for (qsizetype index = first; index < results.size(); ++index) {
        // The optional always holds a side here, because only codes that SideOf knows were put
        // into results.
        const Side side = *SideOf(results[index]);
        Template<>& beads = side == Side::Player ? _playerBeads : side == Side::Banker ? _bankerBeads : _tieBeads;
        _beads.push_back(beads.Spawn(_beadRoadParent));
    }
}

// The position in Codes is also the number of the banner node, so "BP" shows winObject 3. An
// unknown code shows nothing.
void HistoryBoard::WinningCard(const QString& winningCard) {
    const auto* found = std::ranges::find(Codes, winningCard);
    if (found != Codes.end())
        ShowWinningCard(static_cast<int>(found - Codes.begin()));
}

Routine HistoryBoard::ShowWinningCard(int winningCard) {
    const Node& banner = _winObject[winningCard];
    banner.Show();
    co_await Wait(BannerTime);
    banner.Hide();
}

} // namespace Nimbra::Baccarat
