/*
 * Picks a slider step by currency, then by room figure for "usd".
 */
#include "games/tablecontroller/rules/RoomRules.h"

#include "framework/SharedState.h"

namespace Nimbra::TableController {

int SliderIncrement(const QString& agentName, std::int32_t roomFigure, UsdSteps steps) {
    if (agentName != CurrencyServer::Usd)
        return agentName == CurrencyServer::Casual ? 10 : 1000;
    // The higher threshold goes first, since its figures reach the lower one too.
    if (roomFigure >= steps.Ten)
        return 10;
    return roomFigure >= steps.Five ? 5 : 1;
}

} // namespace Nimbra::TableController
