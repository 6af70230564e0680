#pragma once

#include "games/baccarat/views/CoinStack.h"

#include <array>

namespace Nimbra::TableController {
class TableManager;
}

namespace Nimbra::Baccarat {

enum class Area { Player, Banker, Tie, PlayersPair, BankersPair };
inline constexpr std::size_t AreaCount = 5;
using Bets = std::array<std::int32_t, AreaCount>;

/// The five areas that take chips while betting is open, the chips that choose what a tap adds, the repeat of the last
/// bets and the table's totals. Every change sends the whole bet.
class BetAreas : public Component {
public:
    explicit BetAreas(TableController::TableManager& table);

    /// The five bets to be sent.
    Event<const Bets&> OnBet;
    Event<> OnClear;

    /// The room's limits, and the chip buttons that it shows.
    void SetUp(std::int32_t minBet, std::int32_t maxBet, const std::vector<int>& coins);
    void UpdateChosenCoin(std::int32_t amount);
    std::int32_t ChosenCoin() const { return _chosenCoin; }

    void Bet(Area area);
    void SendLastBetAmount();
    void TriggerAutoBet();
    bool IsAutomatic() const { return _autoBet; }
    /// Any bet below the least is taken off, and nothing is sent.
    void CheckBetRequirement();
    void ClearBet();
    /// Standing up forgets the bets and the repeat.
    void ResetAllBet();
    /// The round is over; the repeat stays.
    void ClearTable();
    void AssignBetAmount(std::int32_t player, std::int32_t banker, std::int32_t tie);

    const Bets& Amounts() const { return _bets; }
    std::int64_t Total() const;
    /// On Player, Banker or a pair: the bets that make this player see the hands face down.
    bool HasHandBet(bool countsPairs) const;
    /// A bet went to the server in this betting time.
    bool submittedBet = false;

private:
    std::int32_t& At(Area area) { return _bets.at(static_cast<std::size_t>(area)); }
    std::int64_t SeatMoney() const;
    void Send();
    void ShowStacks();

    TableController::TableManager& _table;
    Numbered<Button> _coins{*this, "coin"};
    Button _playerArea{*this, "playerArea"};
    Button _bankerArea{*this, "bankerArea"};
    Button _tieArea{*this, "tieArea"};
    Button _playerPairArea{*this, "playerPairArea"};
    Button _bankerPairArea{*this, "bankerPairArea"};
    CoinStack _playerCoinStack{*this, "playerCoinStack"};
    CoinStack _bankerCoinStack{*this, "bankerCoinStack"};
    CoinStack _tieCoinStack{*this, "tieCoinStack"};
    CoinStack _playerPairCoinStack{*this, "playerPairCoinStack"};
    CoinStack _bankerPairCoinStack{*this, "bankerPairCoinStack"};
    /// By `Area`.
    const std::array<Button*, AreaCount> _areas{&_playerArea, &_bankerArea, &_tieArea, &_playerPairArea,
                                                &_bankerPairArea};
    const std::array<CoinStack*, AreaCount> _stacks{&_playerCoinStack, &_bankerCoinStack, &_tieCoinStack,
                                                    &_playerPairCoinStack, &_bankerPairCoinStack};
    /// Player, Banker and Tie.
    const std::array<Label, 3> _totals{Label(*this, "totalPlayerBet"), Label(*this, "totalBankerBet"),
                                       Label(*this, "totalTieBet")};
    Button _autoBetCheckBox{*this, "autoBetCheckBox"};
    Button _clearButton{*this, "clearBetButton"};
    Bets _bets{};
    Bets _lastBets{};
    std::int32_t _chosenCoin = 0;
    std::int32_t _minBet = 1000;
    std::int32_t _maxBet = 5000;
    bool _autoBet = false;
};

} // namespace Nimbra::Baccarat
