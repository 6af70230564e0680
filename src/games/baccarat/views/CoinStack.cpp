/*
 * Draws an amount as chips in a grid with the figure beside them. SetStackAmount replaces the
 * whole stack at each call: it removes the old chips, splits the amount by the server's faces and
 * spawns one chip for each index.
 */
#include "games/baccarat/views/CoinStack.h"

#include "framework/ui/Art.h"
#include "framework/ui/Extensions.h"
#include "games/baccarat/rules/ChipStack.h"

namespace Nimbra::Baccarat {

CoinStack::CoinStack(Component& parent, const QString& path, BelowOne belowOne)
    : Component(parent, path), _belowOne(belowOne) {
    _amountText.SetText({});
}

void CoinStack::SetStackAmount(std::int32_t amount, const QString& agentName) {
    // By default an amount of 0 leaves the old chips and text standing, so an owner that wants an
    // empty stack calls ClearCoinStack or asks for ClearsIt.
    if (amount < 1) {
        if (_belowOne == BelowOne::ClearsIt)
            ClearCoinStack();
        return;
    }
    _chips.DespawnAll();
    const std::span<const std::int32_t> faces = ChipFacesOf(agentName);
    if (faces.empty())
        return;
    _amountText.SetText(Extensions::ToStringWithCommas(amount));
    const ChipSplit split = SplitIntoChips(amount, faces);
    _grid.Set("columns", split.Columns);
    // The split counts faces from the largest and the art counts from the smallest: of seven
    // faces, index 0 takes colour 6 and index 6 takes colour 0.
    for (const int face : split.Chips) {
        const Handle<Component> chip = _chips.Spawn(_grid);
        // The smallest face is the first colour, whatever the server.
        Picture(*chip, ".").SetSprite(Art::Chip(static_cast<int>(faces.size()) - 1 - face, Art::ChipView::Side));
    }
}

void CoinStack::ClearCoinStack() {
    _chips.DespawnAll();
    _amountText.SetText({});
}

} // namespace Nimbra::Baccarat
