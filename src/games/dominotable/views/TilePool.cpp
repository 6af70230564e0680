/*
 * Makes the tiles of a table once, hands out hidden ones and takes them back, and places them in
 * their holders. Being hidden is what marks a tile as free: no separate list of used tiles exists,
 * so a caller must show a tile before it asks for the next, or it gets the same one again. Hiding
 * a tile also resets it through OnHidden, which readies it for its next use.
 */
#include "games/dominotable/views/TilePool.h"

#include "games/dominotable/rules/Tiles.h"

#include <utility>

namespace Nimbra::DominoTable {

Faces DominoFaces() {
    return {TileSprite, TileSprite(BackTile), QStringLiteral("tiles/back_folded")};
}

PooledTile::PooledTile(Component& owner, const Node& node, const CardPool& pool)
    : Component(owner, node), _pool(pool), v_scale(node.Scale()) {}

void PooledTile::SetCardID(int id) {
    _cardId = id;
    m_IMG.SetSprite(_pool.TileFaces().Of(id));
}

void PooledTile::ShowBack() {
    // Tile ids are indexes from 0, so -1 stands for no tile shown.
    _cardId = -1;
    m_IMG.SetSprite(_pool.TileFaces().Back);
}

void PooledTile::ShowFoldedBack() const {
    // The id is left as it was, unlike in ShowBack, so CardID still gives the tile that was last
    // written.
    m_IMG.SetSprite(_pool.TileFaces().FoldedOrBack());
}

void PooledTile::DealTo(Point slot, double rate) {
    if (!IsVisible()) {
        SetPosition(slot);
        return;
    }
    _dealtTo = slot;
    Approach(slot, rate).Then(*this, [this] { _dealtTo.reset(); });
}

void PooledTile::OnHidden() {
    // Any other move under way ends where the tile is; a deal ends in its slot.
    Approach(Position(), 0);
    // The exchange empties the field as it reads it, so a slot is used for one deal and cannot
    // pull the tile back at a later hiding.
    if (const std::optional<Point> slot = std::exchange(_dealtTo, std::nullopt))
        SetPosition(*slot);
    ShowBack();
    SetScale(v_scale);
    SetScaleX(1);
}

CardPool::CardPool(Component& scene) : Component(scene, ".") {
    const auto make = [this](Template<PooledTile>& from, int count, std::vector<Handle<PooledTile>>& into) {
        for (int made = 0; made < count; ++made) {
            Handle<PooledTile> tile = from.Spawn(_pool, *this);
            tile->Hide();
            into.push_back(tile);
        }
    };
    make(_tileTemplate, _pool.Get("poolSize").toInt(), Card_Pool);
    make(_handTemplate, _pool.Get("handPoolSize").toInt(), Hand_Pool);
}

void CardPool::UseFaces(const Faces& faces) {
    _faces = faces;
    for (const std::vector<Handle<PooledTile>>* tiles : {&Card_Pool, &Hand_Pool}) {
        for (const Handle<PooledTile>& tile : *tiles) {
            // Shown tiles keep their present picture and take the new back when they are next
            // hidden or turned.
            if (!tile->IsShown())
                tile->ShowBack();
        }
    }
}

Handle<PooledTile> CardPool::FirstFree(const std::vector<Handle<PooledTile>>& tiles) {
    const auto free = std::ranges::find_if(tiles, [](const Handle<PooledTile>& tile) { return !tile->IsShown(); });
    return free == tiles.end() ? Handle<PooledTile>() : *free;
}

Handle<PooledTile> CardPool::GetCard() const {
    return FirstFree(Card_Pool);
}

Handle<PooledTile> CardPool::GetHand() const {
    return FirstFree(Hand_Pool);
}

void CardPool::TakeBack(const Node& holder) const {
    for (const Node& tile : holder.Children()) {
        tile.Hide();
        tile.SetParent(_pool, Keep::LocalPosition);
    }
}

std::vector<double> SlotsOf(const Node& holder) {
    const int count = holder.Get("slots").toInt();
    const double width = holder.Get("tileWidth").toDouble();
    const double gap = holder.Get("gap").toDouble();
    std::vector<double> slots;
    // Slots are centred on the holder's origin: with 5 slots, a width of 40 and a gap of 10 they
    // stand at -100, -50, 0, 50 and 100. A count of 0 gives an empty list.
    for (int slot = 0; slot < count; ++slot)
        slots.push_back((slot - (count - 1) / 2.0) * (width + gap));
    return slots;
}

void StandInSlots(const Node& holder, std::span<const double> slots) {
    const std::vector<Node> tiles = holder.Children();
    for (std::size_t slot = 0; slot < std::min(tiles.size(), slots.size()); ++slot)
        tiles[slot].SetPosition({slots[slot], 0});
}

void PutInto(const Node& holder, const PooledTile& tile, Point position) {
    tile.SetParent(holder, Keep::LocalPosition);
    tile.SetSize({holder.Get("tileWidth").toDouble(), holder.Get("tileHeight").toDouble()});
    tile.SetPosition(position);
    tile.Show();
}

} // namespace Nimbra::DominoTable
