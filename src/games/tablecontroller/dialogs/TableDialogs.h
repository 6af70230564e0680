#pragma once

#include "framework/ui/MessageDialog.h"

namespace Nimbra::TableController {

class TableManager;

/// The table's notices. A text that begins with "^" is translated; any other is shown as it stands.
class TableDialogs : public Component {
public:
    explicit TableDialogs(TableManager& table);

    /// Says why the visit is over; the button leaves the table. The first reason stays.
    void ShowGeneralLog(const QString& text);
    void ShowDisconnectedDialog() { DelayShowDisconnectedDialog(); }
    void ShowAwayDisconnectedDialog();

    void ShowGeneralDialog(const QString& text);
    void SameIpDialog() { _sameIpDialog.Show(); }
    void FailedRequestQuickSeat() { _failedRequestQuickSeatDialog.Show(); }
    void ShowNotEnoughChips() { _notEnoughChips.Show(); }
    void ShowTooMuchMoney() { _tooMuchMoneyDialog.Show(); }

private:
    Routine DelayShowDisconnectedDialog();

    TableManager& _table;
    MessageDialog _disconnectedDialog{*this, "disconnectedDialog"};
    MessageDialog _awayDisconnectedDialog{*this, "awayDisconnectedDialog"};
    MessageDialog _generalDialog{*this, "generalDialog"};
    MessageDialog _sameIpDialog{*this, "sameIpDialog"};
    MessageDialog _failedRequestQuickSeatDialog{*this, "failedRequestQuickSeatDialog"};
    MessageDialog _notEnoughChips{*this, "notEnoughChips"};
    MessageDialog _tooMuchMoneyDialog{*this, "tooMuchMoneyDialog"};
};

} // namespace Nimbra::TableController
