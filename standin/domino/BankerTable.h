#pragma once

#include "games/dominodealer/protocol/OpCodes.h"
#include "games/dominodealer/protocol/ThreeCardPackets.h"
#include "standin/domino/FamilyTable.h"

namespace Nimbra::StandIn {

/// Domino Dealer, Ceme, Ceme Adu and both Three Card Poker rooms, on every currency server.
void AddBankerDominoGames(GameRegistry& games);

/// The banker domino tables by the plainest rules. Each player bets against the banker; everyone gets two tiles, whose
/// pips count modulo ten; a player above the banker wins the bet, and a tie goes to the banker. In Ceme Adu there is
/// no banker: everyone stakes the minimum bet and the highest total takes all the stakes (a tie goes to the lower
/// seat). The banker's seat is an opponent's at first; Domino Dealer offers it to the player now and then, and a
/// viewer may take Ceme's seat 0 while it is free.
///
/// Three Card Poker is the same table with three cards a seat, judged by the three-card hands: its dealer rooms are
/// played as Ceme, its player rooms as Ceme Adu, where the best hands share the stakes of the others.
class BankerDominoTable final
    : public DominoFamilyTable<DominoDealer::ServerToClientOpCode, DominoDealer::ClientToServerOpCode> {
public:
    explicit BankerDominoTable(const TableSetup& setup);

    int BankerSeat() const { return _banker; }

private:
    using Seat = DominoSeat;
    using ToClient = DominoDealer::ServerToClientOpCode;
    using FromClient = DominoDealer::ClientToServerOpCode;

    void OnJoin(Guest& guest) override;
    void OnMessage(Guest& guest, const IncommingMessage& message) override;
    void OnRejoin(Guest& guest) override;
    std::optional<AnyOpCode> ChangeChipsOf(const Guest& guest, const Decimal& change) override;

    void DescribeRound(Guest& guest, std::optional<int> own) const;
    Routine Run();
    Routine PlayRound();
    Routine OfferBankerSeat();
    void Deal();
    void Settle();
    void SettleHeadToHead();

    [[nodiscard]] int Total(const Seat& seat) const;
    /// 1 when the first seat's hand is the better, 2 when the second's is, 0 for a tie.
    [[nodiscard]] int Compare(const Seat& first, const Seat& second) const;
    void SendHint(int seat);
    void SettleTopWinners();
    [[nodiscard]] int Property(const char* key) const;
    [[nodiscard]] bool IsThreeCard() const {
        return Info().Type == GameType::ThreeCardPokerDealer || Info().Type == GameType::ThreeCardPokerPlayer;
    }
    /// No banker: Ceme Adu and the three-card player rooms.
    [[nodiscard]] bool IsAdu() const {
        return Info().Type == GameType::CemeAdu || Info().Type == GameType::ThreeCardPokerPlayer;
    }
    /// The banker sits at seat 0: Ceme and the three-card dealer rooms.
    [[nodiscard]] bool IsCeme() const {
        return Info().Type == GameType::Ceme || Info().Type == GameType::ThreeCardPokerDealer;
    }

    Decimal LeastBuyIn(int seat) const override;
    void OnSeated(int seat) override;
    void OnVacated(int seat) override;

    std::vector<int> _deck;
    int _banker = -1;
    int _minBet;
    int _maxBet = 0;
    bool _isBetting = false;
    Seconds _bettingEnds{};
    bool _wantsBankerSeat = false;
    TaskSlot _rounds;
};

} // namespace Nimbra::StandIn
