#include "games/baccarat/views/Seat.h"

#include "framework/ui/Art.h"
#include "games/tablecontroller/TableManager.h"

namespace Nimbra::Baccarat {
namespace {

constexpr Seconds RowDelay = 1.2s;
constexpr std::size_t HandSize = 13;
/// Back, middle and front: where each row starts in the hand.
constexpr std::array<std::size_t, 4> RowStarts{0, 5, 10, 13};

} // namespace

void Seat::SetHand(const QString& cards, TableController::Cards codes, const QString& handRanks) {
    cardInString = cards;
    _rankInNumberCards = std::move(codes);
    handRanksInString = handRanks;
}

Routine Seat::InstantiateCardsWithDelay() {
    co_await WaitUntil([this] { return !handRanksInString.isEmpty(); });
    co_await WaitUntil([this] { return _rankInNumberCards.size() >= HandSize; });
    _cards.DespawnAll();
    for (std::size_t row = 0; row + 1 < RowStarts.size(); ++row) {
        if (row > 0)
            co_await Wait(RowDelay);
        const auto first = _rankInNumberCards.begin() + static_cast<std::ptrdiff_t>(RowStarts.at(row));
        const auto last = _rankInNumberCards.begin() + static_cast<std::ptrdiff_t>(RowStarts.at(row + 1));
        for (const TableController::Card card : TableController::Sorted({first, last}))
            _cards.Spawn(_handRow, card.rankInNumber);
        _table.audioSource.Play(Sound::Flip);
    }
}

void Seat::Restart() {
    SeatView::Restart();
    SetHand({}, {}, {});
    _cards.DespawnAll();
}

} // namespace Nimbra::Baccarat
