/*
 * Derives the room's currency from the agent name received in the welcome, and formats money to
 * suit that currency.
 */
#include "games/tablecontroller/TableState.h"

#include "framework/SharedState.h"
#include "framework/ui/Extensions.h"

namespace Nimbra::TableController {

bool TableState::IsUsd() const {
    return agentName == CurrencyServer::Usd;
}

QString TableState::MoneyText(const Decimal& amount) const {
    return Extensions::ToStringWithCommas(amount, IsUsd());
}

} // namespace Nimbra::TableController
