/*
 * Turns a seat's cards face up row by row. The table hands over cards and rank keys through
 * `SetHands`, and `Reveal` starts a routine that waits for both, so the two calls may come in
 * either order. Each row sets its faces, raises `OnRowShown` and plays the flip sound.
 */
#include "games/tablecontroller/views/ArrangementView.h"

#include "engine/platform/Audio.h"
#include "framework/ui/Art.h"
#include "games/tablecontroller/rules/Arrangement.h"

namespace Nimbra::TableController {
namespace {

constexpr Seconds RevealInterval = 1.2s;

} // namespace

ArrangementView::ArrangementView(Component& seat, AudioSource& audio) : Component(seat, "."), _audio(audio) {
    for (const Node& place : cardPositions)
        _openCards.emplace_back(place, "openCard");
}

void ArrangementView::RemoveCards() {
    for (const Picture& card : _openCards)
        card.Hide();
}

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
    // A copy, because the rows are 1.2 seconds apart: a `SetHands` in between does not change the
    // cards still to be turned.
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
    for (const Card card : Sorted(row.Of(arrangement))) {
        const Picture& face = _openCards.at(static_cast<std::size_t>(position++));
        face.SetSprite(card.Sprite());
        face.Show();
    }
    // `value` gives an empty key, not a failure, when the string holds fewer keys than there are
    // rows.
    OnRowShown.Raise(index, _handRanksInString.split(u',').value(static_cast<qsizetype>(index)));
    _audio.Play(Sound::Flip);
}

} // namespace Nimbra::TableController
