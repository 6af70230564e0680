/*
 * Works out from a room's stake and blind what it takes to sit, the sliders' step, the label and
 * the jackpot's price.
 */
#include "games/bigtwo/rules/RoomLimits.h"

namespace Nimbra::BigTwo {
namespace {

// 64-bit, so the product with a 32-bit stake is too: 200 gives 20000.
constexpr std::int64_t StakesToSit = 100;
constexpr TableController::UsdSteps UsdStepsByBlind{1000, 5000};

} // namespace

TableController::RoomRules RulesOf(const RoomLimits& limits, const QString& roomName, const QString& agentName) {
    return {.SeatMinimum = limits.stakes * StakesToSit,
            .sliderIncrement = TableController::SliderIncrement(agentName, limits.blind, UsdStepsByBlind),
            .Label = roomName + " - " + QString::number(limits.stakes)};
}

std::int32_t JackpotPriceOf(std::int32_t stakes) {
    switch (stakes) {
    case 200: return 500;
    case 1000: return 1500;
    case 2000: return 2000;
    case 5000: return 2500;
    case 10'000: return 3000;
    case 20'000: return 5000;
    // Stakes not listed, such as 500, cost 1000.
    default: return 1000;
    }
}

} // namespace Nimbra::BigTwo
