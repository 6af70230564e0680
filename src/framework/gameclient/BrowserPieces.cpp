/*
 * Reads the ticket once, at construction, treating an invalid page address like a missing
 * parameter, and removes browser-only nodes when they wake.
 */
#include "framework/gameclient/BrowserPieces.h"

#include <QUrlQuery>

namespace Nimbra {

Tarn::GameClient::UidFromUrl::UidFromUrl(const QUrl& pageAddress) {
    if (pageAddress.isValid())
        _uid = QUrlQuery(pageAddress).queryItemValue("uid", QUrl::FullyDecoded);
    if (_uid.isEmpty())
        Logger::DebugLogger("UidFromUrl").Info("Unable to retrieve uid from Url!");
}

void BrowserScale::OnWake() {
    Remove();
}

} // namespace Nimbra
