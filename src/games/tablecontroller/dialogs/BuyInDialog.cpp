/*
 * Opens on a minimum, keeps showing the current wallet, and sends the chosen amount for the
 * player's seat. Seat number and amount are read at the click, not at opening.
 */
#include "games/tablecontroller/dialogs/BuyInDialog.h"

#include "games/tablecontroller/TableClient.h"
#include "games/tablecontroller/TableManager.h"

namespace Nimbra::TableController {

BuyInDialog::BuyInDialog(TableManager& table, const QString& path)
    : Component(table, path), _table(table), _amount(*this, table) {
    _confirmButton.OnClick.Subscribe(*this, &BuyInDialog::RequestBuyIn);
    // A layout without this node is valid, and leaves the optional empty.
    if (!TryFind("closeButton").IsEmpty())
        _closeButton.emplace(*this, "closeButton").OnClick.Subscribe(*this, [this] { Hide(); });
}

void BuyInDialog::Open(const Decimal& minimum) {
    Show();
    _amount.SetRange(minimum);
    OnUpdate();
}

void BuyInDialog::OnUpdate() {
    _bankRoll.SetText(_table.MoneyText(_table.money));
}

void BuyInDialog::RequestBuyIn() {
    _table.server->RequestBuyIn(_table.userId, _table.MySeatNumber(), _amount.Amount());
    Hide();
}

} // namespace Nimbra::TableController
