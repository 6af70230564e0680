#pragma once

#include <QString>

#include <cstdint>

namespace Nimbra::TableController {

/// What a game makes of the room that it was welcomed to.
struct RoomRules {
    /// Seat 0 is the dealer's, and a player may hold it.
    bool IsDealerRoom = false;
    /// The least money on a player's seat. It is also the least top-up, on any seat.
    std::int64_t SeatMinimum = 0;
    std::int64_t DealerMinimum = 0;
    /// The step of every amount slider.
    int sliderIncrement = 1;
    /// The room's name and stakes, for the top bar.
    QString Label;
    /// The game's place on the portal's tutorial page. Without one there is no tutorial button.
    QString TutorialAnchor;
    bool ShowsCommission = false;

    std::int64_t MinimumSitInMoney(int seatNumber) const {
        return IsDealerRoom && seatNumber == 0 ? DealerMinimum : SeatMinimum;
    }
};

/// The room figures from which "usd" sliders step by 5 and by 10; below the first they step by 1.
struct UsdSteps {
    std::int32_t Five;
    std::int32_t Ten;
};

/// Of every room whose figure is its largest bet.
inline constexpr UsdSteps UsdStepsByMaxBet{100, 1000};

int SliderIncrement(const QString& agentName, std::int32_t roomFigure, UsdSteps steps);

} // namespace Nimbra::TableController
