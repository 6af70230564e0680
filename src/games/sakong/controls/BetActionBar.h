#pragma once

#include "games/sakong/table/Seats.h"

namespace Nimbra::BandarSakong::Client {

/// The bar on which a player builds a bet against the banker while the start is counted down: five amounts, clear,
/// the last bet again, and the auto bet that repeats it each round. Every change goes to the server as the new total.
class BetActionViewController : public Component {
public:
    static constexpr int ButtonCount = 5;

    using Component::Component;

    void Construct(BandarSakongClient& client, const PlayerViewController& playerViewController);

    /// The amount just added, and the new total.
    Event<int, int> AddBet;
    Event<> ClearBet;

    /// The five amounts of a room's limits.
    static std::array<std::int32_t, ButtonCount> AmountsOf(std::int32_t minimumBet, std::int32_t maximumBet);

private:
    void SetUpButtons(const RoomAndUserInfo& room);
    void TakeSeat(int seat);
    void TryAddBet(std::int64_t addingAmount);
    void NotifyClearBet();
    void RepeatLastBet();
    void ShowIfMeetsRequirement();
    void Send(std::int64_t total) const;

    BandarSakongClient* _client = nullptr;
    const PlayerViewController* _playerViewController = nullptr;
    Node view{*this, "."};
    Node toggAutoBet{*this, "autoBetMark"};
    Numbered<Button> images{*this, "amountButton"};
    Button buttonSubmitBet{*this, "autoBetButton"};
    Button buttonClearBet{*this, "clearBetButton"};
    Button buttonLastBet{*this, "lastBetButton"};
    Label textTotalBettingAmount{*this, "betTotalText"};
    std::array<std::int32_t, ButtonCount> _amounts{};
    int _yourSeat = -1;
    bool _isYouDealer = false;
    bool _isYouSitting = false;
    bool _isAfk = false;
    bool _isBuyback = false;
    bool isAutoLastBet = false;
    std::int32_t _maximumBet = 0;
    /// Whole units: a seat may hold more than a 32-bit number. Only the bet on the wire is 32-bit.
    std::int64_t _yourSittingChips = 0;
    std::int64_t _lastBettingAmount = 0;
    std::int64_t _bettingAmount = 0;
    bool _timerStarted = false;
};

} // namespace Nimbra::BandarSakong::Client
