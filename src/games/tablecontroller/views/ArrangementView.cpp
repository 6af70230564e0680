#include "games/tablecontroller/views/ArrangementView.h"

#include "engine/platform/Audio.h"
#include "framework/ui/Art.h"
#include "games/tablecontroller/rules/Arrangement.h"

namespace Nimbra::TableController {
namespace {

constexpr Seconds RevealInterval = 1.2s;

} // namespace

void ArrangementView::SetHands(Cards arrangement, const QString& handRanksInString) {
    _rankInNumberCards = std::move(arrangement);
    _handRanksInString = handRanksInString;
}

Task ArrangementView::Reveal() {
    RemoveCards();
    _reveal = InstantiateCardsWithDelay();
    return _reveal.Current();
}

Routine ArrangementView::InstantiateCardsWithDelay() {
    co_await WaitUntil([this] { return !_handRanksInString.isEmpty() && _rankInNumberCards.size() >= CardCount; });
    const Cards arrangement = _rankInNumberCards;
    for (std::size_t index = 0; index < Rows.size(); ++index) {
        if (index > 0)
            co_await Wait(RevealInterval);
        RevealRow(index, arrangement);
    }
}

void ArrangementView::RevealRow(std::size_t index, const Cards& arrangement) {
    const Row& row = Rows.at(index);
    auto position = static_cast<int>(row.First);
    for (const Card card : Sorted(row.Of(arrangement)))
        _openCards.Spawn(cardPositions[position++], card);
    OnRowShown.Raise(index, _handRanksInString.split(u',').value(static_cast<qsizetype>(index)));
    _audio.Play(Sound::Flip);
}

} // namespace Nimbra::TableController
