#pragma once

#include "games/sakong/protocol/Packets.h"
#include "room/sakong/HandRules.h"
#include "standin/cardroom/CardRoom.h"

#include <set>

namespace Nimbra::StandIn {

/// Bandar Sakong.
void AddBandarSakongGame(GameRegistry& games);

/// The banker at seat 0 against up to eight players. Each bets during the countdown, all get three cards, and each
/// hand meets the banker's: the better rank wins, and between equal ranks the better best card. The bet is paid even.
class BandarSakongTable final : public CardRoom {
public:
    explicit BandarSakongTable(const TableSetup& setup);

    /// For a test: the first cards of the next deal, three for the banker and then three for each player by seat.
    std::vector<int> NextCards;

private:
    enum class Phase { Idle, Betting, Dealing, Showing, Settling };
    using Hand = Sakong::Shared::Hand;

    Routine PlayRound() override;
    void DescribeRound(Guest& guest) override;
    void OnGameMessage(int seat, const IncommingMessage& message) override;
    void OnVacate(int seat) override;
    [[nodiscard]] bool IsInRound(int seat) const override;
    [[nodiscard]] Decimal LeastToPlay(int seat) const override;
    [[nodiscard]] Decimal MinimumBuyIn(int seat) const override;
    [[nodiscard]] std::optional<int> ChooseSeat(const Guest& guest) const override;
    void SeatOpponents() override;
    void AnswerQuickSeat(Guest& guest, const ClientViewerRequestQuickSeatPacket& request) override;

    void PlaceBet(int seat, std::int64_t total);
    void LetOpponentsBet();
    void Deal();
    void ShowHand(int seat);
    void Settle();
    void PayJackpot(int seat);
    [[nodiscard]] BandarSakong::Shared::HandCardPacket HandCardOf(int seat) const;
    [[nodiscard]] int Property(const QString& key) const { return RoomProperty(Info().Properties, key); }

    Phase _phase = Phase::Idle;
    std::map<int, std::int64_t> _bets;
    std::map<int, Hand> _hands;
    std::set<int> _shown;
    BandarSakong::Shared::AllGameStartPacket _start{.gameId = 61'400'000};
    Seconds _showEndsAt{};
    Decimal _jackpot;
};

} // namespace Nimbra::StandIn
