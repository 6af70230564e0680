#pragma once

#include "games/tablecontroller/TableManager.h"

namespace Nimbra::Baccarat {

/// A gain is green; a loss, or nothing, black.
inline constexpr QColor GainColor{0, 150, 0};
inline constexpr QColor LossColor{0, 0, 0};

/// What the Baccarat and Poker Dealer tables share beyond the family: cards from a shoe, whose last round is marked by
/// a black card and a banner, and a side bet that no control of theirs offers.
class ShoeTable : public TableController::TableManager {
public:
    void LastRound();
    void HideBlackCard() { _blackCard.Hide(); }
    void SendSideBet(int seatNumber);

protected:
    ShoeTable(Component& scene, Platform& platform);

    /// Shows it for five seconds.
    Routine ShowBanner(const Node& banner);

    Node _newRoundBanner{*this, "newRoundBanner"};

private:
    Node _blackCard{*this, "blackCard"};
    Node _lastRoundBanner{*this, "lastRoundBanner"};
};

} // namespace Nimbra::Baccarat
