#pragma once

#include "engine/Engine.h"

#include <optional>
#include <span>

namespace Nimbra::DominoTable {

/// The pictures of what a table deals: its domino tiles, or the cards of the three-card table.
struct Faces {
    QString (*Of)(int id);
    QString Back;
    // The back of a folded hand's, where the table folds; the plain back elsewhere.
    QString FoldedBack = {};

    [[nodiscard]] const QString& FoldedOrBack() const { return FoldedBack.isEmpty() ? Back : FoldedBack; }
};
/// The 28 tiles of Tiles.h, and the back.
Faces DominoFaces();

class CardPool;

/// A tile or card of the pool, `Card`: a picture whose id the table writes. Whenever it is hidden it turns to its back
/// and takes back its scale, so a tile taken again shows the back until the table writes its id.
class PooledTile : public Component {
public:
    PooledTile(Component& owner, const Node& node, const CardPool& pool);

    /// The tile shown, or the back.
    [[nodiscard]] int CardID() const { return _cardId; }
    void SetCardID(int id);
    /// Shows the back of what the pool holds now.
    void ShowBack();
    /// Shows the back of a folded hand's tile, until the tile is hidden.
    void ShowFoldedBack() const;
    /// Slides to `slot`, in its holder's space, covering `rate` times the frame time of the way left. A tile whose
    /// holder is out of sight, as the own seat's row is while the own hand lies at the bottom, or goes out of sight on
    /// the way, lands in its slot at once, so that the row, shown again, holds it there and not halfway.
    void DealTo(Point slot, double rate);

private:
    void OnHidden() override;

    const CardPool& _pool;
    Picture m_IMG{*this, "."};
    double v_scale = 1;
    int _cardId = -1;
    // Where the deal under way ends.
    std::optional<Point> _dealtTo;
};

/// The table's tiles, made once when the scene starts and used again for every round: a fixed list of table tiles and
/// one of hand tiles, each handed out in the order they were made while it is hidden, and none when all are out.
/// Their counts are the scene's `poolSize` and `handPoolSize`. A tile that the table clears comes back under the
/// pool's node, hidden.
class CardPool : public Component {
public:
    /// Below the scene's "cardPool", which holds the templates "tileTemplate" and "handTemplate".
    explicit CardPool(Component& scene);

    /// Empty when all are out. A tile handed out is still hidden: the table places it, writes its id and shows it.
    [[nodiscard]] Handle<PooledTile> GetCard() const;
    [[nodiscard]] Handle<PooledTile> GetHand() const;
    /// Hides the tiles of a holder and takes them back, keeping their local positions.
    void TakeBack(const Node& holder) const;

    /// What the pool's tiles show; domino tiles unless a table says otherwise.
    /// The tiles not on the table turn to the new back at once.
    void UseFaces(const Faces& faces);
    [[nodiscard]] const Faces& TileFaces() const { return _faces; }

private:
    static Handle<PooledTile> FirstFree(const std::vector<Handle<PooledTile>>& tiles);

    Node _pool{*this, "cardPool"};
    Template<PooledTile> _tileTemplate{*this, "tileTemplate"};
    Template<PooledTile> _handTemplate{*this, "handTemplate"};
    std::vector<Handle<PooledTile>> Card_Pool;
    std::vector<Handle<PooledTile>> Hand_Pool;
    Faces _faces = DominoFaces();
};

/// The slots of a holder of tiles, `CardHolder`: the local x of each, on the holder's y = 0.
std::vector<double> SlotsOf(const Node& holder);
/// Stands a holder's tiles in its slots, in the order of its children; those past the last slot stay where they are.
void StandInSlots(const Node& holder, std::span<const double> slots);
/// Puts a tile under a holder at a local position, in the size of the holder's tiles, and shows it.
void PutInto(const Node& holder, const PooledTile& tile, Point position);

} // namespace Nimbra::DominoTable
