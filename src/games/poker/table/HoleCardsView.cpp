/*
 * Switches a hand between its two-card and four-card layouts; assigning and resetting go through
 * begin and end, so they reach only the active layout.
 */
#include "games/poker/table/HoleCardsView.h"

namespace Nimbra::Poker::Client {

void HoleCardsView::UseOmaha(bool isOmaha) {
    _isOmaha = isOmaha;
    _texasRoot.SetShown(!isOmaha);
    _omahaRoot.SetShown(isOmaha);
}

void HoleCardsView::Assign(const Shared::HoleCards& ids) {
    for (std::size_t place = 0; CardView & card : *this)
        card.CardId = ids.at(place++);
}

void HoleCardsView::Reset() {
    for (CardView& card : *this)
        card.Reset();
}

} // namespace Nimbra::Poker::Client
