#pragma once

#include "framework/packets/CommonSequencedPacket.h"
#include "games/capsa/rules/RoomLimits.h"
#include "games/capsa/views/CardCupboard.h"
#include "games/capsa/views/Seat.h"
#include "games/capsa/views/SideBets.h"
#include "games/tablecontroller/TableManager.h"
#include "games/tablecontroller/views/SingleBetPanel.h"

namespace Nimbra {

namespace Capsa {
class CapsaClientImplementation;
}

/// The Capsa table: the round from the betting time to the clean-up. In a dealer room seat 0 is the dealer.
class ClientManager final : public TableController::TableManager {
public:
    ClientManager(Component& scene, Platform& platform);

    Numbered<Capsa::Seat> seat{*this, "seat", *this};
    TableController::SingleBetPanel Betting{*this, Capsa::CoinAmounts};
    Capsa::SideBets SideBets{*this};

    Capsa::CapsaClientImplementation& Server() const;

    void SetUpRoom(const Capsa::RoomLimits& limits);
    void PlayerDetails(const CommonSequencedPacket::PlayerDetails& details);
    void AssignSeatPosition(int seatNumber, const Decimal& sitInMoney, std::int32_t betAmount, std::int32_t id,
                            const QString& name) override;
    void OnClientLeft(const QString& name) override;

    void PreStartGame(std::uint8_t preStartPacket) override;
    void AssignBetAmount(int seatNumber, std::int32_t betAmount) { SeatAt(seatNumber).betAmount = betAmount; }
    /// The player's cards, which are laid out when the round starts.
    void DistributeCards(const QString& cardDetails);
    void StartGame() override;
    /// A seat's final hands, and the keys of their three ranks with commas between them; both back hand first.
    void AssignCardDetails(int seatNumber, const QString& cardInString, const QString& handRanksInString);
    void OpenCard();
    /// One seat has won all three hands against another.
    void AssignTembusAnimation(int seatNumber, int seatTarget);
    /// A player's amount comes without a sign, and the dealer's with one.
    void ScoringResult(int seatNumber, const Decimal& betAmount, std::int32_t score, bool isWon);
    void StartNewGame() override;

private:
    void OnStoodUp() override { Betting.Forget(); }
    void UpdateButtons() override;
    void UpdateBettingPanel();

    bool IsDealersSeat(int seatNumber) const { return Room.IsDealerRoom && seatNumber == 0; }
    void InstantiateCards();
    void SubmitCards(const QString& stringOfCards);
    void ClearCards();
    void RemoveAllCards();

    Capsa::CardCupboard _cardCupboard{*this, Services.Input};
    /// Empty until this round's cards have come.
    Capsa::Cards _rankInNumberCards;
};

} // namespace Nimbra
