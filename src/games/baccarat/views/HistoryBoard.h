#pragma once

#include "engine/Engine.h"

namespace Nimbra::Baccarat {

/// The results of the shoe: a bead for each round, three counters, and the banner of the round that has just ended.
class HistoryBoard : public Component {
public:
    explicit HistoryBoard(Component& table);

    /// A new shoe has begun: the history came back shorter than the board.
    Event<> OnNewShoe;

    /// The whole shoe, as codes with blanks between them.
    void WinningHistory(const QString& history);
    void WinningCard(const QString& winningCard);
    void ShowBeadRoad() { _beadRoad.SetShown(!_beadRoad.IsShown()); }
    [[nodiscard]] int BeadCount() const { return static_cast<int>(_beads.size()); }

private:
    enum class Side { Player, Banker, Tie };

    static std::optional<Side> SideOf(const QString& code);
    Routine ShowWinningCard(int winningCard);

    QStringList _winningHistory;
    Node _beadRoad{*this, "beadRoad"};
    Node _beadRoadParent{*this, "beadRoadParent"};
    Template<> _playerBeads{*this, "playerBeadTemplate"};
    Template<> _bankerBeads{*this, "bankerBeadTemplate"};
    Template<> _tieBeads{*this, "tieBeadTemplate"};
    Label _totalPlayerWinText{*this, "totalPlayerWinText"};
    Label _totalBankerWinText{*this, "totalBankerWinText"};
    Label _totalTieWinText{*this, "totalTieWinText"};
    Numbered<Node> _winObject{*this, "winObject"};
    Button _beadRoadButton{*this, "beadRoadButton"};
    std::vector<Handle<Component>> _beads;
};

} // namespace Nimbra::Baccarat
