#pragma once

#include "games/poker/protocol/Packets.h"
#include "games/poker/rules/Hand.h"
#include "standin/cardroom/BettingTable.h"

namespace Nimbra::StandIn {

/// Hold'em, Omaha and private poker.
void AddPokerGames(GameRegistry& games);

/// No-limit Hold'em or Omaha with two blinds, and in Hold'em the two side bets.
class PokerTable final : public BettingTable {
public:
    explicit PokerTable(const TableSetup& setup);

    /// For a test: the first cards of the next deal. Each seat in turn takes its hole cards, and then the board.
    std::vector<int> NextCards;

private:
    using Card = Poker::Shared::Card;

    /// What a seat has asked for, and what it holds in this hand.
    struct Player {
        bool WantsJackpot = false;
        int WantedBonus = 0;
        Poker::Shared::ParticipantGameStartPacket Start;
    };

    Routine PlayRound() override;
    void DescribeRound(Guest& guest) override;
    void OnGameMessage(int seat, const IncommingMessage& message) override;
    void OnVacate(int seat) override;
    void OfferTurn(int seat, const Room::YourActionTurnPacket& turn) override;
    void AnnounceCollection(const Room::AddBetsToPotPacket& collection) override;

    void Deal();
    void DealBoard(int count);
    Routine Showdown();
    void Award(int potId, const Pot& pot, bool isContested);
    void SendHint(int seat);
    void BuySideBets(int seat);
    void PayBonus(int seat);
    void PayJackpot(int seat);
    void DescribeHand(Guest& guest, std::optional<int> seat);

    [[nodiscard]] bool IsOmaha() const { return Info().Type == GameType::OmahaPoker; }
    [[nodiscard]] int Property(const QString& key) const { return RoomProperty(Info().Properties, key); }
    [[nodiscard]] std::optional<Poker::Shared::Hand> HandOf(int seat) const;
    std::uint8_t Draw();

    std::map<int, Player> _players;
    Poker::Shared::AllGameStartPacket _start{.GameId = 48'200'000};
    std::deque<int> _deck;
    std::vector<Card> _board;
    int _jackpot;
};

} // namespace Nimbra::StandIn
