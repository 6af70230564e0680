#include "games/tablecontroller/dialogs/TableDialogs.h"

#include "games/tablecontroller/TableManager.h"

namespace Nimbra::TableController {

TableDialogs::TableDialogs(TableManager& table) : Component(table, "."), _table(table) {}

void TableDialogs::ShowGeneralLog(const QString& text) {
    if (!_disconnectedDialog.IsShown())
        _disconnectedDialog.ShowMessage(TrIfKey(text), [this] { _table.LeaveFor(_table.Traits.DisconnectedExit); });
}

/// A close is delivered before the messages of its frame, and one of those may tell the true reason.
Routine TableDialogs::DelayShowDisconnectedDialog() {
    co_await NextFrame();
    ShowGeneralLog("^disconnected_from_server");
}

void TableDialogs::ShowAwayDisconnectedDialog() {
    _awayDisconnectedDialog.ShowMessage(Tr("^no_action"), [this] { _table.LeaveFor(SceneNames::Lobby); });
}

void TableDialogs::ShowGeneralDialog(const QString& text) {
    _generalDialog.ShowMessage(TrIfKey(text));
}

} // namespace Nimbra::TableController
