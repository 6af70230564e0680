#pragma once

#include "games/tablecontroller/dialogs/AmountControls.h"

namespace Nimbra::TableController {

class TableManager;

/// Moves money from the wallet to the player's seat. The buy-back and the top-up are one each, and send the same.
class BuyInDialog : public Component {
public:
    BuyInDialog(TableManager& table, const QString& path);

    void Open(const Decimal& minimum);

private:
    void OnUpdate() override;
    void RequestBuyIn();

    TableManager& _table;
    AmountControls _amount;
    Label _bankRoll{*this, "bankRoll"};
    Button _confirmButton{*this, "confirmButton"};
    /// Only a dialog that the player opened has one.
    std::optional<Button> _closeButton;
};

} // namespace Nimbra::TableController
