#pragma once

#include "engine/Engine.h"
#include "framework/ui/MessageDialog.h"

namespace Nimbra::TableController {

class TableManager;

/// The two ways to the dealer's seat: the server's offer, and the waiting list that a quick seat may lead to.
class DealerSeatPrompts : public Component {
public:
    explicit DealerSeatPrompts(TableManager& table);

    /// The offer closes by itself. A second one does not prolong the first.
    void OfferDealerDialog(bool setActive);
    /// Its button gives up the place in the list and leaves the table.
    void EnableDealerWaitingList(const QString& message);

private:
    Routine DealerDialogCD();

    TableManager& _table;
    Node _offerAsDealerDialog{*this, "offerAsDealerDialog"};
    Button _acceptButton{_offerAsDealerDialog, "acceptButton"};
    Button _declineButton{_offerAsDealerDialog, "declineButton"};
    MessageDialog _dealerWaitingList{*this, "DealerWaitingList"};
    TaskGroup _countdowns;
};

/// Asks a player whose seat is reserved whether to play on. It stays open at 0: the server decides what follows.
class ContinuePlayPrompt : public Component {
public:
    explicit ContinuePlayPrompt(TableManager& table);

    void Open();
    void Close() { Hide(); }

private:
    void RequestContinuePlay();

    TableManager& _table;
    Label _continuePlayText{*this, "continuePlayText"};
    Button _continueButton{*this, "continueButton"};
    TaskSlot _continuePlayTimer;
};

} // namespace Nimbra::TableController
