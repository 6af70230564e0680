#include "games/baccarat/ShoeTable.h"

#include "games/tablecontroller/TableClient.h"

namespace Nimbra::Baccarat {
namespace {

constexpr TableController::TableTraits ShoeTraits{
    .StandUpSeat = 10,
    .Emoji = TableController::EmojiSender::ByConnectionId,
    .PromptsNeedSitting = false,
};
constexpr Seconds BannerTime = 5s;

} // namespace

ShoeTable::ShoeTable(Component& scene, Platform& platform, const QString& peekRow)
    : TableManager(scene, platform, ShoeTraits), _peekRow(*this, peekRow) {}

void ShoeTable::LastRound() {
    _blackCard.Show();
    ShowBanner(_lastRoundBanner);
}

Routine ShoeTable::ShowBanner(const Node& banner) {
    banner.Show();
    co_await Wait(BannerTime);
    banner.Hide();
}

void ShoeTable::SendSideBet(int seatNumber) {
    const TableController::SeatView& other = SeatAt(seatNumber);
    if (const TableController::SeatView* mine = MySeat())
        server->SendSideBet(MySeatNumber(), mine->username, seatNumber, other.username);
}

} // namespace Nimbra::Baccarat
